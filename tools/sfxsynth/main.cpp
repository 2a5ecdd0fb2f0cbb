// sfxsynth: writes every sound clip of the game as a WAV file.
//   sfxsynth --config <GlobalConfig.json> --out <dir> [--stamp <file>] [--report]
// The clip list comes from the tuning asset's sound section plus a few fixed names; the output
// is identical on every run (each clip's noise is seeded by its name).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "tools/sfxsynth/Catalogue.h"
#include "tools/sfxsynth/Master.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "sfxsynth: %s\n", message.c_str());
    return 1;
}

struct Rendered {
    std::string error;
    sfx::Level level;
    float seconds = 0;
};

Rendered RenderAndWrite(const sfx::ClipJob& job, const std::filesystem::path& dir) {
    sfx::Rng rng = sfx::Rng::FromName(job.name);
    sfx::Clip clip = job.recipe(rng, job.index, job.count);
    if (clip.loop) sfx::FinishLoop(clip.buffer, clip.loudDb);
    else sfx::FinishOneShot(clip.buffer, clip.loudDb);
    Rendered r;
    r.level = sfx::Measure(clip.buffer);
    r.seconds = clip.buffer.seconds();
    sfx::WriteWav((dir / (job.name + ".wav")).string(), clip.buffer, r.error);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string configPath, outDir, stampPath;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--config" && i + 1 < argc) configPath = argv[++i];
        else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--stamp" && i + 1 < argc) stampPath = argv[++i];
        else if (a == "--report") report = true;
        else return Fail("unknown argument " + a + "; usage: sfxsynth --config FILE --out DIR [--stamp FILE] [--report]");
    }
    if (configPath.empty() || outDir.empty()) return Fail("--config and --out are required");

    std::optional<std::string> text = ReadWholeFile(configPath);
    if (!text) return Fail("cannot open " + configPath);
    std::string parseError;
    std::optional<nlohmann::json> parsed = Json::Parse(*text, &parseError);
    if (!parsed) return Fail(configPath + ": " + parseError);
    const nlohmann::json& config = *parsed;

    std::vector<sfx::ClipJob> jobs;
    std::string error;
    if (!sfx::BuildJobs(config, jobs, error)) return Fail(configPath + ": " + error);

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) return Fail("cannot create " + outDir + ": " + ec.message());

    // Clips are independent; render them side by side (the music takes the longest).
    std::vector<std::future<Rendered>> pending;
    for (const sfx::ClipJob& job : jobs)
        pending.push_back(std::async(std::launch::async, RenderAndWrite, std::cref(job), std::filesystem::path(outDir)));
    int failures = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Rendered r = pending[i].get();
        if (!r.error.empty()) {
            std::fprintf(stderr, "sfxsynth: %s\n", r.error.c_str());
            ++failures;
        } else if (report) {
            std::printf("%-22s %7.3f s  peak %6.1f  rms %6.1f  loudest 100 ms %6.1f dBFS  (%s)\n",
                        jobs[i].name.c_str(), r.seconds, r.level.peakDb, r.level.rmsDb, r.level.loudDb,
                        jobs[i].source.c_str());
        }
    }
    if (failures) return 1;

    if (!stampPath.empty()) {
        // Clips written last time whose names are gone are removed, so a renamed clip cannot
        // linger in the shipped folder under its old name.
        std::set<std::string> current;
        for (const sfx::ClipJob& job : jobs) current.insert(job.name + ".wav");
        std::ifstream previous(stampPath);
        for (std::string file; std::getline(previous, file);)
            if (!file.empty() && file.find('/') == std::string::npos && !current.count(file))
                std::filesystem::remove(std::filesystem::path(outDir) / file, ec);
        previous.close();
        std::ofstream stamp(stampPath);
        for (const sfx::ClipJob& job : jobs) stamp << job.name << ".wav\n";
        if (!stamp) return Fail("cannot write " + stampPath);
    }
    return 0;
}
