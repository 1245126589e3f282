// The 64-bit host's life beside TOLVANI: it goes when TOLVANI is killed, one TOLVANI
// never has two, and a host that stops reading holds neither Apply nor the exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "list_view_record.h"
#include "product_processes.h"
#include "sixty_four_bit_half.h"
#include "suite_paths.h"
#include "tolvani_run.h"
#include "wait_until.h"

namespace {

constexpr DWORD kHostUpMs = 10000;
// "Within a few seconds": the host waits on TOLVANI's process handle.
constexpr DWORD kHostEndsMs = 3000;

const Fields kGridLines = ListViewRecord(LVS_EX_GRIDLINES, 0);

std::vector<DWORD> Hosts(const TolvaniRun& run) { return ProcessesOf(run.file(L"TOLVANI64.exe")); }

// Wine keeps the global hooks of a killed TOLVANI for as long as this test program
// runs, so the record it gets changes nothing: the later scenarios' controls show
// only what their own TOLVANI hands out.
TEST(Host, KillingTolvaniEndsTheHostWithinSeconds) {
    TolvaniRun run(L"win64-kill", Engine::Real);
    AddSixtyFourBitHalf(run, SuitePaths().host);
    run.writeSettings(Fields(kStyleSettingsFieldCount, 0));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return Hosts(run).size() == 1; }, kHostUpMs)) << "no host started";
    ASSERT_EQ(ProcessesStartedFrom(run.folder()).size(), 2u) << "TOLVANI and its host";

    run.process().terminate();
    EXPECT_TRUE(e2e::waitUntil([&] { return ProcessesStartedFrom(run.folder()).empty(); }, kHostEndsMs))
        << "the host outlived TOLVANI by more than " << kHostEndsMs << " ms";
}

TEST(Host, ASecondTolvaniStartsNoSecondHost) {
    TolvaniRun run(L"win64-second", Engine::Real);
    AddSixtyFourBitHalf(run, SuitePaths().host);
    run.writeSettings(kGridLines);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(e2e::waitUntil([&] { return Hosts(run).size() == 1; }, kHostUpMs)) << "no host started";
    const DWORD host = Hosts(run)[0];

    // A host that the second copy started would end with it, so the hosts are
    // watched for the whole of its short life.
    e2e::ChildProcess second;
    ASSERT_TRUE(run.launchCopy(second));
    size_t mostHosts = 0;
    e2e::waitUntil(
        [&] {
            mostHosts = std::max(mostHosts, Hosts(run).size());
            return !second.running();
        },
        10000);
    EXPECT_NE(second.waitExit(0), -1) << "the second copy still runs";
    EXPECT_EQ(mostHosts, 1u) << "a second host ran";

    run.trayEvent(WM_LBUTTONDBLCLK);
    ASSERT_TRUE(e2e::waitUntil([&] { return run.shownNormal(); }));
    run.click(IDC_APPLY_BUTTON);
    EXPECT_EQ(Hosts(run), std::vector<DWORD>{host}) << "Apply changed the host";
}

}  // namespace
