/*
 * Turns a text of moves into calls on a headless game and gathers the results as JSON. Replay
 * hands the words of each line that is not blank to a Player, which first parses them into a
 * closure and then runs it. Text that cannot be parsed ends the replay with an error, while a move
 * that the game turns down only has its line number noted. Each finished round adds a report, and
 * the last also sets the final score, after which further moves are refused.
 */
#include "support/Replay.h"

#include "simulation/rounds/Score.h"

using namespace Game::Model;
using Platform::Error;
using Platform::JsonArray;
using Platform::JsonObject;
using Platform::JsonValue;

namespace Testing {
namespace {

// A missing part reads as an empty string, which toInt rejects. So "3,-1" gives 3 and -1, "3"
// fails on the second number, and "1,2,3" fails on the count.
Coordinates ParseHex(const QString& word)
{
    const QStringList numbers = word.split(u',');
    bool hasQ = false;
    bool hasR = false;
    const Coordinates hex(numbers.value(0).toInt(&hasQ), numbers.value(1).toInt(&hasR));
    if (numbers.size() != 2 || !hasQ || !hasR)
        throw Error(QString("\"%1\" is not a hex.").arg(word));
    return hex;
}

class Player {
public:
    explicit Player(HeadlessPort& port)
        : port(port)
    {
    }

    void Play(const QStringList& words, std::int64_t lineNumber)
    {
        // Parsing comes before the check for the end, so a malformed line is an error even after
        // the last round. A well-formed one is then refused without being run.
        const std::function<bool()> move = Parse(words);
        if (!finalScore.IsNull() || !move())
            refused.emplace_back(lineNumber);
    }

    JsonValue Outcome() const
    {
        return JsonObject{{"refused", refused}, {"rounds", rounds}, {"finalScore", finalScore}};
    }

private:
    std::function<bool()> Parse(const QStringList& words)
    {
        // A build without hexes passes as a move with an empty list, and the port decides on it.
        if (words[0] == "build" && words.size() >= 2) {
            std::vector<Coordinates> hexes;
            std::ranges::transform(words.sliced(2), std::back_inserter(hexes), ParseHex);
            // The function is looked up while parsing, which makes an unknown id an error and not
            // a refused move.
            return [this, function = FunctionOf(words[1]), hexes] { return port.Build(function->Entity(), hexes); };
        }
        if (words[0] == "demolish" && words.size() == 2)
            return [this, hex = ParseHex(words[1])] { return port.Demolish(hex); };
        if (words[0] == "next" && words.size() == 1)
            return [this] { return EndRound(); };
        throw Error(QString("\"%1\" is not a move.").arg(words.join(u' ')));
    }

    Cell<Entities::Function> FunctionOf(const QString& word)
    {
        if (const std::optional<Guid> id = Platform::ParseGuid(word)) {
            if (auto function = port.Get<MissionEntities>().WrapperCollection()->Find<Entities::Function>(*id))
                return function;
        }
        throw Error(QString("No function has the id \"%1\".").arg(word));
    }

    bool EndRound()
    {
        Round& round = port.Get<Round>();
        Score& score = port.Get<Score>();
        // The round number and score are read before the step that moves on. The report is made
        // after it, asking for the other figures by the number of the ended round.
        const int ending = round.Current();
        const int lastScoreSeen = score.Amount();
        round.GoToNextRound();
        rounds.emplace_back(Report(ending, lastScoreSeen));

        // The final score is read after this last SetScore, so it can differ from the score in the
        // last round's report.
        if (round.Current() > round.MaxRound()) {
            score.SetScore(round.MaxRound() + 1);
            finalScore = std::int64_t(score.Amount());
        }
        return true;
    }

    JsonObject Report(int round, int score)
    {
        using enum RoundBudget::TypeOfTranfer;
        using enum KPIHelper::KPI;
        const Budget& budget = port.Get<Budget>();
        const KeyPerformanceIndicators& indicators = port.Get<KeyPerformanceIndicators>();
        return {
            {"round", std::int64_t(round)},
            {"productionRevenue", budget.GetRevenueOfType(ProductionRevenue, round)},
            {"functionPreparation", budget.GetRevenueOfType(FunctionPreparation, round)},
            {"functionRemove", budget.GetRevenueOfType(FunctionRemove, round)},
            {"functionRent", budget.GetRevenueOfType(FunctionRent, round)},
            {"balance", budget.GetBudget(round)},
            {"people", indicators.GetAmount(People, round)},
            {"profit", indicators.GetAmount(Profit, round)},
            {"planet", indicators.GetAmount(Planet, round)},
            {"score", std::int64_t(score)},
        };
    }

    HeadlessPort& port;
    JsonArray refused;
    JsonArray rounds;
    JsonValue finalScore;
};

} // namespace

JsonValue Replay(HeadlessPort& port, const QString& moves)
{
    Player player(port);
    int lineNumber = 0;
    for (const QString& line : moves.split(u'\n')) {
        ++lineNumber;
        try {
            if (const QString move = line.simplified(); !move.isEmpty())
                player.Play(move.split(u' '), lineNumber);
        } catch (const Error& failure) {
            throw Error(QString("Line %1: ").arg(lineNumber) + failure.Message());
        }
    }
    return player.Outcome();
}

} // namespace Testing
