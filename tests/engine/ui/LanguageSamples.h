/*
 * Supplies sample sentences in the interface languages, each paired with a function that returns
 * the font face for it, so code that loops over the table can try text and face together.
 */
#pragma once

#include "engine/ui/text/FontFace.h"

// One line per interface language, each with the face its language uses.
struct LanguageSample {
    const char* language;
    const char* text;
    // A plain function pointer, so the lambdas below must not capture anything. The face is
    // fetched when a user of the table calls it, not while the table is being set up.
    FontFace (*face)();
};

// Being inline, the table is one object however many sources include the header. The four Cjk rows
// share a fallback but pass different indices: Japanese 0, Korean 1, Simplified Chinese 2 and
// Traditional Chinese 3. Swapping them would pair a text with another language's face.
inline const LanguageSample kLanguageSamples[] = {
    {"Arabic", "اكتمل المستوى 12! لقد ربحت ثلاث نجوم.", [] { return FontFallbacks::Arabic(); }},
    {"ChineseSimplified", "第12关完成！获得三颗星。", [] { return FontFallbacks::Cjk(2); }},
    {"ChineseTraditional", "第12關完成！獲得三顆星。", [] { return FontFallbacks::Cjk(3); }},
    {"English", "Level 12 complete! Three stars earned.", [] { return FontFallbacks::Latin(); }},
    {"French", "Niveau 12 terminé ! Trois étoiles gagnées, bravo.", [] { return FontFallbacks::Latin(); }},
    {"German", "Level 12 geschafft! Drei Sterne für dich – großartig.",
     [] { return FontFallbacks::Latin(); }},
    {"Indonesian", "Level 12 selesai! Kamu mendapatkan tiga bintang.", [] { return FontFallbacks::Latin(); }},
    {"Japanese", "レベル12クリア！星を3つ獲得しました。", [] { return FontFallbacks::Cjk(0); }},
    {"Korean", "레벨 12 완료! 별 3개를 획득했습니다.", [] { return FontFallbacks::Cjk(1); }},
    {"Portuguese", "Nível 12 concluído! Você ganhou três estrelas.", [] { return FontFallbacks::Latin(); }},
    {"Russian", "Уровень 12 пройден! Получено три звезды.", [] { return FontFallbacks::Latin(); }},
    {"Spanish", "¡Nivel 12 completado! Has ganado tres estrellas.", [] { return FontFallbacks::Latin(); }},
    {"Thai", "ผ่านด่านที่ 12 แล้ว! ได้รับดาวสามดวง", [] { return FontFallbacks::Thai(); }},
    {"Turkish", "Seviye 12 tamamlandı! Üç yıldız kazandın, çok güzel.",
     [] { return FontFallbacks::Latin(); }},
    {"Vietnamese", "Hoàn thành màn 12! Bạn nhận được ba ngôi sao.", [] { return FontFallbacks::Latin(); }},
};
