#pragma once
// A clean engine with a scratch data folder and a small language table: the key "level_lock"
// in every column as "<language>:level", and "lv" as "Lv.{0}/{1}" (French "Niv.{0}/{1}").
#include <gtest/gtest.h>

#include <string>

#include "engine/time/EngineLoop.h"
#include "framework/localisation/LanauageManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/ScratchResourceFolder.h"

class LocalisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        std::string levelLock = R"({"key": "level_lock")";
        for (LanguageType l : EnumValues<LanguageType>())
            levelLock += ", \"" + ToEnumStr(l) + "\": \"" + ToEnumStr(l) + ":level\"";
        levelLock += "}";
        res.Write("Configs/ExcelExport/LanguageMap.json",
                  R"({"SheetName": "LanguageMap", "dataArray": [)" + levelLock +
                      R"(, {"key": "lv", "English": "Lv.{0}/{1}", "French": "Niv.{0}/{1}"},
                          {"key": "abc", "English": "abc"}]})");
    }
    void TearDown() override { EngineLoop::Reset(); }

    // A new run: the managers are made again and read the saved record afresh.
    static void Restart() { EngineLoop::Reset(); }
    static LanauageManager* Lang() { return LanauageManager::Instance(); }

    LogCapture log;
    ScratchDataFolder data;
    ScratchResourceFolder res;
};
