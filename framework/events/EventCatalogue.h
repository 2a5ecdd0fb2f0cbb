#pragma once
#include "framework/extensions/EnumText.h"

// Every event of the game's bus. Each enumeration is its own key space: GameEventEnum::KickBall
// (18) and GamePanelEventEnum::KickBall (0) are unrelated events. The comments give the
// arguments in order; "-" is none.

// Game and table events.
NAMED_ENUM(GameEventEnum,
    MusicSettingChange = 0,         // -
    SoundSettingChange = 1,         // -
    BallKickAngleChange = 2,        // -
    BallKickForceChange = 3,        // -
    PrepareRound = 4,               // -
    PreparePoolCue = 5,             // - (never sent)
    PoolCueReady = 6,               // -
    BallAddTable = 7,               // Ball added
    SelectBall = 8,                 // Ball touched
    ExtendLine = 9,                 // -
    DragCushion = 10,               // Vector2 from, Vector2 to (screen points of one drag step)
    ClickCushion = 11,              // -
    BallUpdateEnd = 12,             // -
    RoundEnd = 13,                  // - (never sent)
    PlayerItemChange = 14,          // string item key, int change (negative when reduced)
    PlayerItemAward = 15,           // ItemData awarded
    MoveStepChange = 16,            // -
    ScoreChange = 17,               // bool, always true
    KickBall = 18,                  // -
    BallEnterHole = 19,             // -
    GameTargetChange = 20,          // -
    UsePutWhiteBallProp = 21,       // -
    StartDragWhiteBall = 22,        // -
    StopDragWhiteBall = 23,         // -
    UseClearBallProp = 24,          // - (never sent)
    GameSuccessBoxAnimStart = 25,   // -
    GameSuccessBoxAnimEnd = 26,     // -
    GameSuccessBoxPlayOpenSound = 27,  // -
    GameSuccessBoxOpenAnimEnd = 28,    // -
    GameSuccessShowUIPanel = 29,    // list of ItemData (the box's reward)
    GameSuccessPlayCardLoopAnim = 30,  // -
    GameSuccessPoolCueOpenAnim = 31,   // -
    GameSuccessTweenPanel = 32,     // - (never sent)
    GameSuccessShowBallFailAnim = 33,  // -
    GameDragPoolCueAngle = 34,      // float angle in degrees
    BallFaceHole = 35,              // -
    GetScenePropStar = 36,          // Vector3 world position, int stars 1..3
    GetScenePropHeart = 37,         // Vector3 world position
    ExtendLineStepsChange = 38,     // -
    PoolCueAimedBall = 39,          // - (never sent)
    PoolCueNotAimedBall = 40,       // - (never sent)
    LevelResetStart = 41,           // -
    LevelResetComplete = 42         // -
);

// Screen events.
NAMED_ENUM(UIEvent,
    PanelOpen = 0,                  // screen class (type identifier)
    PanelClose = 1,                 // screen class (type identifier), UIPanelGroup
    PointerDownKickAngleView = 2,   // -
    PointerUpKickAngleView = 3,     // -
    PointerDownKickForceView = 4,   // -
    PointerUpKickForceView = 5,     // -
    FoucsPoolCueLevelUpBtn = 6,     // -
    FoucsPoolCueEquipBtn = 7,       // -
    FoucsPoolCueCloseBtn = 8,       // -
    ShowCleanBallHead = 9,          // SceneProp picked up
    ShowCleanRandomBall = 10,       // -
    HideCleanRandomBall = 11,       // -
    ShowComboNumber = 12,           // int combo count (> 1)
    ShowGameSuccessAnim = 13,       // -
    ShowGameFailAnim = 14,          // -
    ShowGameAllClearAnim = 15,      // -
    ShowMoveStepToScore = 16,       // - (once per move left)
    HideGameFailAnim = 17,          // -
    LightMaxLevelNode = 18,         // string level id
    EnableLevelScroll = 19,         // -
    ShowGameReward = 20,            // ItemData reward (id, count 1)
    UpdateShopPanelWidth = 21,      // -
    ShowBlockTip = 22,              // BlockBallType introduced
    ShowExtendLinePropTip = 23,     // -
    ShowMoveStepPropTip = 24,       // -
    ShowAddHeartAnim = 25,          // Vector3 start position, int count
    ShowAddGameProp = 26,           // Vector3 start position, ItemData prop
    ShowExtroStarBySkill = 27,      // Vector3 start position
    ShowSkillTipByAddRandomPropPool = 28,  // ItemData prop (id, count 1)
    ShowAddDoubleStar = 29,         // Vector3 start position, int count
    LevelGotoLastLevel = 30,        // -
    ShowLevelGotoLastLevelButton = 31  // int index of the first visible list entry
);

// In-game controls and cue collection.
NAMED_ENUM(GamePanelEventEnum,
    KickBall = 0,              // -
    KickPointChange = 1,       // -
    ScrollDirection = 2,       // float turn step
    PoolCuePanelSelected = 3,  // string cue id
    PoolCueEquipChange = 4,    // string cue id
    PoolCueLevelChange = 5     // string cue id
);

// Inventory.
NAMED_ENUM(ItemEvent,
    ItemAdd = 0,         // - (never sent)
    ItemSubstract = 1,   // - (never sent)
    ItemChange = 2,      // string item key, int new count
    SeptialItemAdd = 3   // string item key (starting "["), int count
);

// Interface language.
NAMED_ENUM(LanauageEvent,
    Change = 0  // -
);

// Part of the vocabulary, never sent or handled.
NAMED_ENUM(ItemEventEnum, ItemChange = 0);
NAMED_ENUM(PlayerDataEvent, levelUpgrade = 0);
NAMED_ENUM(DataEvents, SaveAll = 0);
