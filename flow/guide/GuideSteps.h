#pragma once
#include "framework/extensions/EnumText.h"

// The steps of the three tutorials; the numbers are saved in the player record.
NAMED_ENUM(Guide1StepEnum, None = 0, Start = 1, GuideSceneLoaded = 2, BallFaceHole = 3, ShowKickTip = 4,
           GameSuccess = 5, ShowLevelTargetView = 6, ClickPlayButton = 7);
NAMED_ENUM(Guide2StepEnum, None = 0, FocusPoolCueButton_Start = 1, ClickPoolCueButton = 2, FocusPoolCue2 = 3,
           ClickPoolCue2 = 4, FocusUnlockButton = 5, FocusEquipButton = 6, ShowCloseFinger = 7,
           ShowLevelTargetView = 8, ClickPlayButton = 9, End = 10);
NAMED_ENUM(Guide3StepEnum, None = 0, FocusKickPointButton_Start = 1, ClickKickPointButton = 2, MoveToArea = 3,
           CloseKickPointPanel = 4, BallFaceHole = 5, KickBall = 6, End = 7);
