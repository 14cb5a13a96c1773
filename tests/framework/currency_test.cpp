/*
 * Checks the currency store: loading and saving amounts, giving and spending, limits, text grants
 * and the labels that show them. Each test prepares the stored file and the currency list first
 * and then calls Start, which adds the save manager and the store to a new node. Results are read
 * from the store, the in-memory files, the log or a fake label.
 */
#include "framework/currency/currency_manager.h"

#include "fixture.h"
#include "framework/currency/currency_text.h"
#include "framework/save/save_manager.h"

namespace zirra {
namespace {

// Stands for the text component: it records what it was last told to show.
struct FakeText : Component {
    std::string text;
    void SetText(std::string t) { text = std::move(t); }
};

struct Currency : FrameworkFixture {
    const std::string file = "/data/SaveFiles/currency.json";
    std::vector<CurrencyInfo> infos{{"coins", 0, {}}, {"keys", 2, {}}};

    Currency() {
        // Lets code that has just a node find its label, as CurrencyText does; a node without
        // FakeText gives an empty Label.
        Label::SetFinder([](Node& n) { return n.Get<FakeText>() ? Label::Of(*n.Get<FakeText>()) : Label(); });
    }
    // The finder belongs to Label as a whole, not to one test, so it is taken out again.
    ~Currency() override { Label::SetFinder(nullptr); }

    // Not part of the constructor, so that a test can change infos and the stored file before the
    // store reads them.
    CurrencyManager& Start() {
        Node& root = world->activeScene().AddRoot("managers");
        root.Add<SaveManager>();
        return root.Add<CurrencyManager>(infos);
    }
};

TEST_F(Currency, FirstStartGivesTheStartingAmountsAndSavesThem) {
    Start();
    // Pausing is what makes the amounts reach the file here.
    world->SetPaused(true);
    EXPECT_EQ(storage.files[file], R"({"amounts":{"coins":0,"keys":2}})");
}

TEST_F(Currency, ACurrencyMissingFromTheFileStartsWithItsAmountAndUnknownOnesAreSkipped) {
    storage.files[file] = R"({"amounts":{"gems":4,"coins":40}})";
    CurrencyManager& store = Start();
    EXPECT_EQ(store.GetAmount("coins"), 40);
    EXPECT_EQ(store.GetAmount("keys"), 2);
    // "gems" was in the file but is not in infos, so the grant is refused with 0 and an error.
    EXPECT_EQ(store.Give("gems", 5), 0);
    EXPECT_EQ(Texts(LogLevel::Error),
              std::vector<std::string>{
                  "[CurrencyManager] CheckCurrencyExists : The given currencyId \"gems\" does not exist"});
}

TEST_F(Currency, ANegativeOrHugeAmountInTheFileReadsAsNoneOrTheMost) {
    storage.files[file] = R"({"amounts":{"coins":-1000000000,"keys":9223372036854775807}})";
    CurrencyManager& store = Start();
    EXPECT_EQ(store.GetAmount("coins"), 0);
    EXPECT_EQ(store.GetAmount("keys"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.Give("keys", 1), std::numeric_limits<int>::max());
    // The two repaired amounts and the Give that hits the ceiling log one warning between them.
    EXPECT_EQ(Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(Currency, SpendingNeedsEnoughAndRefreshesTheLabelEvenWhenItDoesNotFollow) {
    auto& label = world->activeScene().AddRoot("label").Add<FakeText>();
    // The false stops the label from following each change, so it can lag behind the amount held.
    infos[0].settings = {false, Label::Of(label)};
    CurrencyManager& store = Start();
    store.Give("coins", 49);
    EXPECT_EQ(label.text, "0");  // the label does not follow on its own
    EXPECT_FALSE(store.TrySpend("coins", 50));
    EXPECT_EQ(store.GetAmount("coins"), 49);
    store.Give("coins", 1);
    EXPECT_TRUE(store.TrySpend("coins", 50));
    EXPECT_EQ(store.GetAmount("coins"), 0);
    EXPECT_EQ(label.text, "0");
    store.Give("coins", 7);
    EXPECT_EQ(label.text, "0");
    store.Give(" coins;5 ");  // text grants always refresh
    // 7 + 5 = 12; the spaces around the grant are ignored.
    EXPECT_EQ(label.text, "12");
}

TEST_F(Currency, AmountsSaturateInsteadOfOverflowing) {
    CurrencyManager& store = Start();
    store.SetAmount("coins", std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(store.Give("coins", 10), std::numeric_limits<int>::max());
    // Amounts set by code may be negative, unlike those read from the file, so the lower end needs
    // its own limit.
    store.SetAmount("coins", std::numeric_limits<int>::min() + 1);
    EXPECT_EQ(store.Give("coins", -10), std::numeric_limits<int>::min());
}

TEST_F(Currency, TextGrantsReportTheirFormatErrors) {
    CurrencyManager& store = Start();
    const std::pair<const char*, const char*> table[] = {
        {"coins;5;1",
         "[CurrencyManager] Give(string data) : Data format incorrect: \"coins;5;1\", should be \"id;amount\""},
        {"coins", "[CurrencyManager] Give(string data) : Data format incorrect: \"coins\", should be \"id;amount\""},
        {"coins;x", "[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"coins;x\""},
    };
    for (auto [data, message] : table) {
        store.Give(std::string(data));
        // Compares the whole list, so it relies on Texts not returning errors from earlier rounds
        // again.
        EXPECT_EQ(Texts(LogLevel::Error), std::vector<std::string>{message});
    }
    EXPECT_EQ(store.GetAmount("coins"), 0);
}

TEST_F(Currency, ABoundCurrencyTextFollowsChangesAndShowsItsZeroText) {
    CurrencyManager& store = Start();
    Node& coinsNode = world->activeScene().AddRoot("coins");
    auto& coins = coinsNode.Add<FakeText>();
    // The FakeText is already on the node, where the fixture's finder looks for it.
    coinsNode.Add<CurrencyText>("coins", true, "none");
    int changes = 0;
    store.OnCurrencyChanged.Subscribe([&](const std::string&) { ++changes; });
    Frames(1);
    EXPECT_EQ(coins.text, "none");
    store.SetAmount("coins", 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(coins.text, "10");
    // Gone with its node, the text no longer listens.
    world->Destroy(coinsNode);
    Frames(1);
    store.Give("coins", 1);
    // The event still reaches this test's own subscriber. The coins reference died with its node
    // and must not be read here.
    EXPECT_EQ(changes, 2);
}

TEST_F(Currency, AMarkerCountsTheLabelUpToTheAmountHeld) {
    auto& label = world->activeScene().AddRoot("label").Add<FakeText>();
    infos[0].settings = {false, Label::Of(label)};
    CurrencyManager& store = Start();
    store.SetAmount("coins", 100);
    // Remembers 100 as the starting point. Give then raises the amount held to 130, and each
    // update adds 10 to the marker until it reaches that amount, where it stays.
    store.SetMarker("coins");
    store.Give("coins", 30);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        store.UpdateCurrencyTextFromMarker("coins", 10);
        shown.push_back(label.text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"110", "120", "130", "130"}));
}

}  // namespace
}  // namespace zirra
