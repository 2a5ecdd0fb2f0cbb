/*
 * Turns the tuning asset's sound settings into a list of clips to synthesise, each with its recipe
 * and its place among its field's clips. BuildJobs finds the sound section, splits each field into
 * names and looks up the field's recipe, then adds the fixed clips. Both sources pass through one
 * name check, so a clip name shared by two entries is made once if they agree and stops the build
 * if they differ.
 */
#include "tools/sfxsynth/Catalogue.h"

#include <map>
#include <sstream>

namespace sfx {

namespace {

struct FieldRecipe {
    const char* field;
    Recipe recipe;
};

// Sound fields of the tuning asset. Fields holding a comma list (graded hard to soft) or an
// array (one clip per star) pass each clip its place in the list.
const FieldRecipe kFieldRecipes[] = {
    {"uiBGM", MusicLoop},
    {"gameBGM", MusicLoop},
    {"comboSound", ComboChime},
    {"scrollDirSound", WheelLoop},
    {"hitBallSounds", CueStrike},
    {"collideBallSounds", BallClick},
    {"collideEdgeSounds", CushionThud},
    {"inPocketSounds", PocketDrop},
    {"ballRollSound", BallRollLoop},
    {"boxBallFly", BoxBallFly},
    {"boxBallSuccess", BoxBallHit},
    {"boxBallFilure", BoxBallMiss},
    {"boxOpen", BoxOpen},
    {"gameScoreGetStar", ScoreStar},
    {"gameGetStarProp", StarProp},
    {"gameGetHeartProp", HeartArrive},
    {"gameGameProp", PropArrive},
    {"gameHeartToScore", HeartToScore},
    {"gameSuccessShowStar", ResultStar},
    {"buySuccessSound", BuySuccess},
    {"poolCueUpgradeSound", CueUpgrade},
    {"gameSuccessSound", SuccessStinger},
    {"gameFailSound", FailureStinger},
    {"commboSounds", ComboNumber},
    {"skillTipSounds", SkillBanner},
    {"normalCostHeartSound", HeartSpend},
    {"aimBallSound", AimBall},
    {"whiteBallInhole", CueBallPocketed},
    {"LastBallEnter", LastBallChord},
};

// Names that code plays directly ("ButtonClose", "LevelArrow", spelled as the code has them)
// and clips offered to screen and ball assets (button clicks, screen openings, special balls).
const FieldRecipe kFixedClips[] = {
    {"button_click", ButtonClick},
    {"ButtonClose", ButtonClose},
    {"panel_open", PanelOpen},
    {"LevelArrow", LevelArrow},
    {"reward_pop", RewardPop},
    {"ball_split", BallSplit},
    {"black_hole_burst", BlackHoleBurst},
    {"pocket_seal", PocketSeal},
    {"walker_ready", WalkerReady},
    {"walker_move", WalkerMove},
    {"flyer_ready", FlyerReady},
    {"flyer_move", FlyerMove},
};

// Matches the exact spelling, case included; null tells the caller that the field has no recipe.
Recipe FieldRecipeFor(const std::string& field) {
    for (const FieldRecipe& r : kFieldRecipes)
        if (field == r.field) return r.recipe;
    return nullptr;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        // A blank piece stays as an empty string so that later names keep their index: "a, ,b"
        // gives "a", "" and "b". Empty text gives no pieces.
        size_t b = item.find_first_not_of(" \t"), e = item.find_last_not_of(" \t");
        out.push_back(b == std::string::npos ? std::string() : item.substr(b, e - b + 1));
    }
    return out;
}

// The result points into `config`, so it is usable only while that object lives unchanged.
const nlohmann::json* FindSoundSection(const nlohmann::json& config) {
    if (!config.is_object()) return nullptr;
    for (const char* key : {"soundSetting", "SoundSetting"}) {
        auto it = config.find(key);
        if (it != config.end() && it->is_object()) return &*it;
    }
    return nullptr;
}

}  // namespace

// On false, `error` says why and `jobs` keeps whatever was added before the failure.
bool BuildJobs(const nlohmann::json& config, std::vector<ClipJob>& jobs, std::string& error) {
    const nlohmann::json* sound = FindSoundSection(config);
    if (!sound) {
        error = "the tuning asset has no \"soundSetting\" object";
        return false;
    }
    std::map<std::string, size_t> byName;
    auto add = [&](ClipJob job) {
        if (job.name.empty()) return true;  // an empty name plays nothing
        auto it = byName.find(job.name);
        if (it != byName.end()) {
            const ClipJob& other = jobs[it->second];
            // The same recipe is not enough, since index and count are passed on too: "x" alone (0
            // of 1) conflicts with the "x" of "x,y" (0 of 2) in the same kind of field.
            if (other.recipe == job.recipe && other.index == job.index && other.count == job.count) return true;
            error = "clip \"" + job.name + "\" is named by " + other.source + " and by " + job.source +
                    ", which need different sounds; give one of them another name";
            return false;
        }
        // The position is recorded before the push, while size() is still the new job's index, and
        // before the move takes the name away.
        byName[job.name] = jobs.size();
        jobs.push_back(std::move(job));
        return true;
    };

    for (auto it = sound->begin(); it != sound->end(); ++it) {
        const std::string& field = it.key();
        std::vector<std::string> names;
        // Array entries that are not strings become empty names: they make no clip but still count
        // towards the places of the others.
        if (it->is_string()) names = SplitList(it->get<std::string>());
        else if (it->is_array())
            for (const auto& v : *it) names.push_back(v.is_string() ? v.get<std::string>() : std::string());
        else continue;  // speed limits and volumes
        // Looked up even when every name is empty, so a string or array field without a recipe
        // stops the build either way.
        Recipe recipe = FieldRecipeFor(field);
        if (!recipe) {
            error = "soundSetting field \"" + field + "\" names clips but the synthesiser has no recipe for it; "
                    "add one to kFieldRecipes in tools/sfxsynth/Catalogue.cpp";
            return false;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            std::string source = "soundSetting." + field;
            if (names.size() > 1) source += "[" + std::to_string(i) + "]";
            // The count includes blank names: "a,,b" makes "a" as 0 of 3 and "b" as 2 of 3.
            if (!add({names[i], source, recipe, static_cast<int>(i), static_cast<int>(names.size())})) return false;
        }
    }
    // These go through the same check after the asset's fields, so a field that reuses a name such
    // as "button_click" for another recipe fails here.
    for (const FieldRecipe& fixed : kFixedClips)
        if (!add({fixed.field, "the fixed clip list", fixed.recipe, 0, 1})) return false;
    return true;
}

}  // namespace sfx
