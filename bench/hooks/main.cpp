// hook_bench ENGINE_FOLDER [REPEATS]   (ZARVO.dll there, or ZARVO64.dll for the 64-bit build)
// Times each workload with no hook (a), pass-through hooks (b) and ZARVO's hooks
// with every feature on and ten other excluded programs (c), installed and removed in
// turn, and the same while the list is changed every millisecond (d), repeat after
// repeat, and the same as c with ten program rules (e), and prints medians per
// operation, the medians of the per-repeat ratios c/b, c/a, d/c and e/c, and the
// median time of the rules' call, which sweeps.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine_library.h"
#include "hook_setups.h"
#include "settings_text.h"
#include "workloads.h"

namespace {

constexpr int kMinimumRepeats = 15;
constexpr DWORD kQuietMs = 200;

double microsecondsPerOperation(const Workload& workload, const BenchTargets& targets, int iterations) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int i = 0; i < iterations; ++i) workload.run(targets);
    QueryPerformanceCounter(&end);
    return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart) /
           iterations;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string folderOfThisProgram() {
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hook_bench ENGINE_FOLDER [REPEATS]   (REPEATS at least %d)\n", kMinimumRepeats);
        return 2;
    }
    const int repeats = std::max(kMinimumRepeats, argc > 2 ? std::atoi(argv[2]) : kMinimumRepeats);
    std::string error;
    if (!loadHookSetups(folderOfThisProgram(), argv[1], error)) {
        std::fprintf(stderr, "hook_bench: %s\n", error.c_str());
        return 1;
    }
    const BenchTargets targets = createBenchTargets(static_cast<DWORD>(driver::everyFeatureOn().dwLVExStyle),
                                                    folderOfThisProgram() + "\\first_window.exe");

    // perOp[workload][setup][repeat], microseconds
    std::vector<std::vector<std::vector<double>>> perOp(
        kWorkloadCount, std::vector<std::vector<double>>(kSetupCount, std::vector<double>(repeats)));
    // Each timing is next to the same workload's timings under the other setups, so
    // that a change of load on the machine shifts all three alike.
    for (int r = -1; r < repeats; ++r) {  // repeat -1 warms up and is not kept
        for (int w = 0; w < kWorkloadCount; ++w) {
            for (int k = 0; k < kSetupCount; ++k) {
                const int s = (std::max(r, 0) + w + k) % kSetupCount;  // rotated against drift
                kSetups[s].install();
                drainMessages();
                // ZARVOSetHook makes every window of every process repaint; timing starts
                // once the other processes are done with that, after the same pause for
                // every setup.
                Sleep(kQuietMs);
                const int iterations = r < 0 ? std::max(1, kWorkloads[w].iterations / 10) : kWorkloads[w].iterations;
                const double us = microsecondsPerOperation(kWorkloads[w], targets, iterations);
                if (r >= 0) perOp[w][s][r] = us;
                kSetups[s].remove();
                drainMessages();
            }
        }
    }

    std::printf("hook benchmark of %s under %s: %d repeats, setups interleaved; us per operation (medians)\n",
                driver::kEngineFile,
                GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") ? "Wine" : "Windows", repeats);
    std::printf("%-36s %9s %9s %9s %9s %9s %7s %8s %7s %7s %7s\n", "workload", "a: none", "b: pass", "c: ZARVO",
                "d: churn", "e: rules", "c/b", "c/a", "d/c", "e/c", "target");
    for (int w = 0; w < kWorkloadCount; ++w) {
        std::vector<double> cOverB(repeats), cOverA(repeats), dOverC(repeats), eOverC(repeats);
        for (int r = 0; r < repeats; ++r) {
            cOverB[r] = perOp[w][2][r] / perOp[w][1][r];
            cOverA[r] = perOp[w][2][r] / perOp[w][0][r];
            dOverC[r] = perOp[w][3][r] / perOp[w][2][r];
            eOverC[r] = perOp[w][4][r] / perOp[w][2][r];
        }
        const double ratio = median(cOverB), target = kWorkloads[w].targetRatio;
        std::printf("%-36s %9.2f %9.2f %9.2f %9.2f %9.2f %7.3f %8.1f %7.3f %7.3f ", kWorkloads[w].name,
                    median(perOp[w][0]), median(perOp[w][1]), median(perOp[w][2]), median(perOp[w][3]),
                    median(perOp[w][4]), ratio, median(cOverA), median(dOverC), median(eOverC));
        if (target > 0) {
            std::printf("%7.2f%s\n", target, ratio > target ? "  over" : "");
        } else {
            std::printf("%7s\n", "-");
        }
    }
    std::vector<double> rulesMs = rulesCallTimes();
    std::printf(
        "ZARVOSetProgramRules with the hooks in (a sweep of every program): median %.2f ms, max %.2f ms, "
        "%zu calls\n",
        median(rulesMs), *std::max_element(rulesMs.begin(), rulesMs.end()), rulesMs.size());
    return 0;
}
