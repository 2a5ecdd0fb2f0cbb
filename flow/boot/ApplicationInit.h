#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"

// The one-time start-up of the application: engine settings, logging and the log hook that
// reports each distinct error once to analytics, the SDK, the save wipe and versioning, the
// initial items, the version migration, then the player, audio and tutorial managers. The
// component itself lives on the persistent host and records the quit time.
class ApplicationInit : public MonoBehaviour {
public:
    static inline bool isApplicationInited = false;
    static inline const std::string version = "1.1.0";
    static inline std::vector<std::string> exceptionCache;

    // Runs once per process; later calls do nothing.
    static void StartApplicationInit();

    // The log hook: Error and Exception lines, each distinct report (text and the first three
    // stack lines) sent once as "exception".
    static void OnLogMessage(const std::string& text, const std::string& stack, LogType type);
    // Dotted version numbers compared part by part ("1.10.0" > "1.9.2"; a missing part is 0).
    static int CompareVersions(std::string_view a, std::string_view b);

    // Forgets the start-up and turns the engine log fully on again (tests).
    static void ResetForTests();

protected:
    void OnApplicationQuit() override;

private:
    static void WipeSavesWhenAsked();
    static void VersionSaveRecord();
    static void CheckApplicationVersion();
    static inline int logHook_ = 0;
};
