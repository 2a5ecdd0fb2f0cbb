/*
 * Moves tutorial progress between the saved record and GlobalValue, where the steps are read and
 * changed during play. Init loads the three steps and picks the guide to run, SaveGuideData writes
 * them back, and Record reports the current one. Steps changed in GlobalValue are lost at the next
 * Init unless SaveGuideData ran first.
 */
#include "flow/guide/GuideManager.h"

#include "flow/player/PlayerDataManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"

REGISTER_COMPONENT(GuideManager);

void GuideManager::Init() {
    auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    GlobalValue::Guide1Step = static_cast<Guide1StepEnum>(record.guide1Step);
    GlobalValue::Guide2Step = static_cast<Guide2StepEnum>(record.guide2Step);
    GlobalValue::Guide3Step = static_cast<Guide3StepEnum>(record.guide3Step);
    // A step of 0 or less means not begun, and the lowest such guide wins: saved steps 7, 0, 0
    // select guide 2 at step 1. With all three above 0, curGuide keeps the value it had.
    if (static_cast<int>(GlobalValue::Guide1Step) <= 0) {
        curGuide = 1;
        GlobalValue::BootGuideScene = true;
        GlobalValue::Guide1Step = Guide1StepEnum::Start;
        Record();
    } else if (static_cast<int>(GlobalValue::Guide2Step) <= 0) {
        GlobalValue::Guide2Step = Guide2StepEnum::FocusPoolCueButton_Start;
        curGuide = 2;
    } else if (static_cast<int>(GlobalValue::Guide3Step) <= 0) {
        GlobalValue::Guide3Step = Guide3StepEnum::FocusKickPointButton_Start;
        curGuide = 3;
    }
}

void GuideManager::SaveGuideData() {
    auto* access = PlayerDataManager::Instance()->PlayerDataAccess();
    auto& record = *access->saveData();
    record.guide1Step = static_cast<int>(GlobalValue::Guide1Step);
    record.guide2Step = static_cast<int>(GlobalValue::Guide2Step);
    record.guide3Step = static_cast<int>(GlobalValue::Guide3Step);
    access->SaveToStorage();
}

bool GuideManager::CanStartGuide2() {
    auto* player = PlayerDataManager::Instance();
    if (player->GetPlayerMaxLevelID() != Guide2Level) return false;
    if (GlobalValue::Guide2Step != Guide2StepEnum::FocusPoolCueButton_Start) return false;
    if (player->PlayerDataAccess()->saveData()->equipCue == "cue2") {
        // The End step must be saved before Init, which reloads all steps from the record;
        // otherwise guide 2 would be picked again. With it at 10, Init goes on to guide 3 if that
        // has not begun.
        GlobalValue::Guide2Step = Guide2StepEnum::End;
        SaveGuideData();
        Init();
        return false;
    }
    return true;
}

void GuideManager::Record() {
    switch (curGuide) {
        case 1: curStep = static_cast<int>(GlobalValue::Guide1Step); break;
        case 2: curStep = static_cast<int>(GlobalValue::Guide2Step); break;
        case 3: curStep = static_cast<int>(GlobalValue::Guide3Step); break;
        default: break;
    }
    Record(curGuide, curStep);
}

void GuideManager::Record(int guide, int step) {
    // Guide 1 at step 1 is sent as "action,1_1".
    HalverySDK::Instance()->TrackEvent("complete_guide", "action," + std::to_string(guide) + "_" + std::to_string(step));
}
