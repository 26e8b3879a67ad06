// COMPSTRAT against an independent solver: random 2×2 to 5×5 games, each solved here and as
// the row player's linear programme by glpsol (GLPK). The value must agree, and every reported
// strategy must be a probability vector that guarantees the value against every pure
// strategy of the opponent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "decision/compstrat_method.h"
#include "support/slot_test_support.h"

extern char** environ;

namespace decision {
namespace {

constexpr double kTolerance = 1e-7;

// Runs glpsol (argument list, no shell) on the row player's programme; the optimal value.
std::optional<double> GlpkValue(const std::vector<std::vector<double>>& a, int m, int n,
                                const slot_test::SlotFolder& folder) {
  const std::string lp = folder.Path("game.lp").string();
  const std::string sol = folder.Path("game.sol").string();
  {
    std::ofstream out(lp);
    out.precision(17);
    out << "Maximize\n obj: v\nSubject To\n";
    for (int j = 1; j <= n; ++j) {
      out << " c" << j << ":";
      for (int i = 1; i <= m; ++i)
        out << (a[i][j] < 0 ? " - " : " + ") << std::fabs(a[i][j]) << " p" << i;
      out << " - v >= 0\n";
    }
    out << " s:";
    for (int i = 1; i <= m; ++i) out << " + p" << i;
    out << " = 1\nBounds\n v free\nEnd\n";
  }
  std::vector<std::string> args = {"glpsol", "--lp", lp, "-w", sol};
  std::vector<char*> argv;
  for (std::string& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "glpsol", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  std::ifstream in(sol);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("s bas", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    int rows = 0, columns = 0;
    std::string primal, dual;
    double value = 0;
    fields >> rows >> columns >> primal >> dual >> value;
    if (primal == "f") return value;
  }
  return std::nullopt;
}

void ExpectProbabilityVector(const std::vector<double>& v, const std::string& who) {
  double sum = 0;
  for (size_t k = 1; k < v.size(); ++k) {
    EXPECT_GE(v[k], -kTolerance) << who << " share " << k;
    sum += v[k];
  }
  EXPECT_NEAR(sum, 1.0, kTolerance) << who;
}

TEST(CompstratProperty, RandomGamesAgreeWithGlpkAndTheStrategiesGuaranteeTheValue) {
  slot_test::SlotFolder folder;
  std::mt19937 rng(20261213);
  std::uniform_int_distribution<int> side(2, 5);
  std::uniform_int_distribution<int> payoff(-9, 9);
  int mixed = 0;
  for (int trial = 0; trial < 100; ++trial) {
    GameInput input;
    const int m = side(rng), n = side(rng);
    input.rows = std::to_string(m);
    input.columns = std::to_string(n);
    for (int i = 1; i <= m; ++i) {
      for (int j = 1; j <= n; ++j)
        input.boxes[CompstratPayoffBox(i, j, n)] = std::to_string(payoff(rng));
    }
    const GameResult r = SolveGame(input);
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(m) + "x" +
                 std::to_string(n));
    ASSERT_TRUE(r.outcome == GameOutcome::kSaddle || r.outcome == GameOutcome::kMixed);
    const std::optional<double> glpk = GlpkValue(r.payoff, m, n, folder);
    ASSERT_TRUE(glpk.has_value()) << "glpsol did not solve the game";
    EXPECT_NEAR(r.value, *glpk, 1e-6);
    if (r.outcome == GameOutcome::kSaddle) {
      for (int j = 1; j <= n; ++j) EXPECT_GE(r.payoff[r.saddleRow][j], r.value);
      for (int i = 1; i <= m; ++i) EXPECT_LE(r.payoff[i][r.saddleColumn], r.value);
      continue;
    }
    ++mixed;
    ExpectProbabilityVector(r.columnStrategy, "column player");
    ExpectProbabilityVector(r.rowStrategy, "row player");
    for (int i = 1; i <= m; ++i) {  // the column player holds every row to the value or less
      double expected = 0;
      for (int j = 1; j <= n; ++j) expected += r.payoff[i][j] * r.columnStrategy[j];
      EXPECT_LE(expected, r.value + kTolerance) << "row " << i;
    }
    for (int j = 1; j <= n; ++j) {  // the row player wins the value or more on every column
      double expected = 0;
      for (int i = 1; i <= m; ++i) expected += r.payoff[i][j] * r.rowStrategy[i];
      EXPECT_GE(expected, r.value - kTolerance) << "column " << j;
    }
  }
  EXPECT_GT(mixed, 20);  // the draw must exercise the simplex, not only saddle points
}

}  // namespace
}  // namespace decision
