#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace darov::Rotaval {

class Spindrel;

namespace Util {
/// "0,5,20," is {0, 5, 20}; nothing when a piece is not an integer.
std::optional<std::vector<int>> StringToInts(std::string_view text);
}  // namespace Util

enum class PayType { Normal, FreesSpin, Bonus, Custom };
enum class MatchType { Normal, Wild, Scatter, Custom };

/// Pictures that a holder loops in place of the symbol's still one.
struct SymbolAnimation {
    std::vector<std::string> frames;
    float framesPerSecond = 12;
};

/// One kind of symbol. It is data; holders draw it.
struct Symbol {
    std::string name;
    SymbolAnimation animator;
    std::string sprite;
    std::string backgroundSprite;
    /// The pay for a chain of 1, of 2 and so on.
    std::string _pays = "0,0,0,0,0";
    PayType payType = PayType::Normal;
    MatchType matchType = MatchType::Normal;
    /// For SymbolGen: its weight, and how often each strip holds it at least.
    float frequency = 50;
    int minCountPerReel = 0;

    std::vector<int> pays;
    /// The shortest chain that pays; -1 when none does.
    int minChains = -1;
    bool ignoreThisRound = false;
    /// How often SymbolGen last put it on each strip.
    std::vector<int> log;

    void Validate();
    /// Whether this symbol extends a chain of `other`.
    bool CanMatch(const Symbol& other) const;
    bool paysFor(int chains) const { return minChains != -1 && chains >= minChains; }
    int GetPayAmount(int chains) const;
    int GetMaxPay() const { return pays.empty() ? 0 : pays.back(); }
};

using Strip = std::vector<Symbol*>;

/// One strip for each reel.
struct SymbolMap {
    std::vector<Strip> symbols;
};

struct SymbolSwapper {
    Symbol* from = nullptr;
    Symbol* to = nullptr;
};

class SymbolManager {
public:
    explicit SymbolManager(Spindrel& slot) : slot_(slot) {}

    /// The pointer is good for as long as the machine lives.
    Symbol* add(Symbol symbol) { return &symbols.emplace_back(std::move(symbol)); }
    void Validate();
    void OnStartRound();

    Symbol* GetSymbol(std::string_view name);
    /// By frequency, for making strips. Play itself never draws symbols.
    Symbol* GetRandomSymbol();

    SymbolMap GetSymbolMap() const;
    /// Rewrites the strips from `map`, or from themselves without one. What is swapped in matches nothing this round.
    void ApplySymbolMap(const std::optional<SymbolMap>& map, std::span<const SymbolSwapper> swaps = {});
    void ApplySymbolMap(const std::optional<SymbolMap>& map, const SymbolSwapper& swap) {
        ApplySymbolMap(map, std::span(&swap, 1));
    }

    std::deque<Symbol> symbols;
    /// Running sums of the frequencies.
    std::vector<float> weights;

private:
    Spindrel& slot_;
};

}  // namespace darov::Rotaval
