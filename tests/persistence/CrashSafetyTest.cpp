/*
 * Kills a process that keeps saving and checks that the store is left at a whole round, never a
 * mixture of two. The child writes a round, reports B over a pipe, saves and reports D; the parent
 * reads these lines, kills it after a random number of them and reopens the file. ApplyRound
 * repeats the same changes on a map in the parent, which gives the exact content to expect. Each
 * new child resumes on the file the last one left, so damage would carry forward and be found.
 */
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PersistenceFixture.hpp"
#include "services/userdata/LocalUserData.hpp"

namespace corvane {
namespace {

using Value = std::variant<int32_t, std::string>;
using State = std::map<std::string, Value>;

constexpr int KeyCount = 200;
// These keys are written once before the first child starts and never again, so a difference in
// them means a save harmed data it did not touch.
constexpr int StableCount = 50;

// What one round of the writer changes: ten rotating integers, a text, a key that comes and goes, and the
// round counter, all in one save.
void ApplyRound(State& state, int32_t round) {
    // Round 1 sets K7 to K16 to the values 10 to 19, and round 2 sets K14 to K23. Neighbouring
    // rounds thus overwrite three keys and add seven, and the index wraps at 200.
    for (int j = 0; j < 10; ++j) state["Crash.K" + std::to_string((round * 7 + j) % KeyCount)] = round * 10 + j;
    state["Crash.Text"] = "t" + std::to_string(round);
    if (round % 2 == 1)
        state["Crash.Temp"] = round;
    else
        state.erase("Crash.Temp");
    state["Crash.Round"] = round;
}

// Has to make the same changes as ApplyRound, or the comparison fails without any crash damage.
// The last argument varies between the keys, and the closing round counter always passes true.
void WriteRound(LocalUserData& data, int32_t round) {
    for (int j = 0; j < 10; ++j)
        data.SetInt("Crash.K" + std::to_string((round * 7 + j) % KeyCount), round * 10 + j, j % 3 == 0);
    data.SetString("Crash.Text", "t" + std::to_string(round), false);
    if (round % 2 == 1)
        data.SetInt("Crash.Temp", round, false);
    else
        data.DeleteKey("Crash.Temp");
    data.SetInt("Crash.Round", round, true);
}

void Report(int fd, char kind, int32_t round) {
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%c %d\n", kind, round);
    // The line goes straight to the pipe without a buffer, so a kill cannot swallow a report
    // already made. On failure the child leaves through _exit, which skips the exit handlers and
    // buffers inherited from the test process.
    if (::write(fd, line, static_cast<std::size_t>(length)) != length) ::_exit(3);
}

// The child: resumes after the last saved round and saves one round per frame until it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int fd) {
    engine::PlayerPrefsStore store(file);
    StavoPlayerPrefs prefs(store);
    LocalUserData data(prefs);
    for (int32_t round = store.GetInt("Crash.Round") + 1; round < 1'000'000; ++round) {
        WriteRound(data, round);
        // Sent before the save, so a round found in the file is always one the parent has heard
        // of.
        Report(fd, 'B', round);
        data.Update();  // the frame's save
        Report(fd, 'D', round);
    }
    ::_exit(0);
}

// Takes in every entry of the store, so an unexpected extra key also breaks the comparison, and a
// float becomes a text that matches no expected value.
State Read(const engine::PlayerPrefsStore& store) {
    State state;
    for (const engine::PrefEntry& entry : store.GetAll()) {
        if (entry.kind == engine::PrefKind::Integer)
            state[entry.key] = entry.intValue;
        else if (entry.kind == engine::PrefKind::String)
            state[entry.key] = entry.stringValue;
        else
            state[entry.key] = "float?";
    }
    return state;
}

class CrashSafety : public testing::PersistenceTest {};

TEST_F(CrashSafety, EveryKillLeavesTheLastReturnedOrTheInFlightSave) {
    const auto file = dir / "crash.sqlite";
    State saved;
    {
        // The store lives only in this block, so it is closed before the first fork and no open
        // handle passes into a child.
        engine::PlayerPrefsStore store(file);
        for (int i = 0; i < StableCount; ++i) {
            store.SetInt("Stable." + std::to_string(i), i * i);
            saved["Stable." + std::to_string(i)] = i * i;
        }
        ASSERT_TRUE(store.Save());
    }

    // A fixed seed repeats the same choice of kill points, though the timing of the processes
    // still differs from run to run.
    std::mt19937 random(20261227u);
    constexpr int Kills = 100;
    int32_t lastRound = 0;
    int inFlightKept = 0;
    int inFlightDropped = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            RunWriter(file, fds[1]);
        }
        ::close(fds[1]);

        // Let the child get some way, then kill it at a random point of its loop.
        const int messagesBeforeKill = std::uniform_int_distribution<int>(1, 40)(random);
        const int extraMicroseconds = std::uniform_int_distribution<int>(0, 400)(random);
        std::string received;
        int messages = 0;
        char buffer[256];
        while (messages < messagesBeforeKill) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            ASSERT_GT(n, 0) << "the writer stopped early";
            // One read may bring several lines or part of one, so newlines are counted and not
            // reads.
            for (ssize_t i = 0; i < n; ++i) messages += buffer[i] == '\n';
            received.append(buffer, static_cast<std::size_t>(n));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(extraMicroseconds));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Makes sure the child died from the signal and did not leave by itself, as it would after
        // a failed report.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Collects what was still in the pipe. The end of file arrives because the child is dead
        // and the parent has closed its own write end.
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
        ::close(fds[0]);

        // The rounds the child reported: the last whose save returned, and one begun after it.
        int32_t lastDone = lastRound;
        int32_t lastBegun = lastRound;
        std::size_t start = 0;
        for (std::size_t end; (end = received.find('\n', start)) != std::string::npos; start = end + 1) {
            const char kind = received[start];
            // For the line D 12 the number starts two characters in and is two characters long.
            const int32_t round = std::stoi(received.substr(start + 2, end - start - 2));
            (kind == 'D' ? lastDone : lastBegun) = round;
        }

        engine::PlayerPrefsStore reopened(file);
        ASSERT_TRUE(reopened.QuarantinedFile().empty()) << "kill " << kill << ": the store did not open cleanly";
        const int32_t round = reopened.GetInt("Crash.Round");
        ASSERT_TRUE(round == lastDone || (round == lastBegun && lastBegun == lastDone + 1))
            << "kill " << kill << ": store at round " << round << ", last returned " << lastDone << ", begun "
            << lastBegun;
        if (lastBegun > lastDone) ++(round == lastBegun ? inFlightKept : inFlightDropped);
        // Replays the rounds this child got into the file; nothing is replayed if the store is
        // still at the previous round.
        for (int32_t r = lastRound + 1; r <= round; ++r) ApplyRound(saved, r);
        ASSERT_EQ(Read(reopened), saved) << "kill " << kill << " at round " << round;
        // Taken from the store and not from the reports, because the next child resumes from what
        // the file holds.
        lastRound = round;
    }
    std::printf("[ crash-safety ] %d kills, %d rounds saved; of the kills during a save, %d kept it and %d lost it\n",
                Kills, lastRound, inFlightKept, inFlightDropped);
    RecordProperty("kills", Kills);
    RecordProperty("rounds", lastRound);
}

}  // namespace
}  // namespace corvane
