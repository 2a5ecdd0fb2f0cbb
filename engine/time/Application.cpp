/*
 * Holds the target frame rate and quit request that EngineLoop::Run rereads before each frame;
 * EngineLoop::Reset clears only the latter.
 */
#include "engine/time/Application.h"

namespace {
int g_targetFrameRate = -1;
bool g_quit = false;
}  // namespace

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
void Application::Quit() { g_quit = true; }
bool Application::isQuitRequested() { return g_quit; }
void Application::ClearQuitRequest() { g_quit = false; }
