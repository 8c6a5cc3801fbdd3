/*
 * Works out what symbols pay and match, draws them by weight and rewrites the strips of the reels.
 * SymbolManager::Validate has to run after pays or frequencies change, because it fills the lists
 * that GetPayAmount and GetRandomSymbol read. ApplySymbolMap marks swapped-in symbols with
 * ignoreThisRound, CanMatch obeys the mark, and OnStartRound lifts it.
 */
#include "slot/symbol.h"

#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/host/text.h"
#include "slot/spindrel.h"

namespace darov::Rotaval {
namespace {

Symbol* symbolAt(const SymbolMap& map, std::size_t reel, std::size_t position) {
    return reel < map.symbols.size() && position < map.symbols[reel].size() ? map.symbols[reel][position] : nullptr;
}

}  // namespace

// All or nothing: one bad piece drops the whole list, which Validate turns into a symbol that
// never pays.
std::optional<std::vector<int>> Util::StringToInts(std::string_view text) {
    while (text.ends_with(',')) text.remove_suffix(1);
    std::vector<int> numbers;
    for (const std::string_view piece : split(text, ',')) {
        const auto number = parseInteger<int>(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

void Symbol::Validate() {
    const auto parsed = Util::StringToInts(_pays);
    if (!parsed) logWarning("slot symbol {} never pays: \"{}\" is not a pay list", name, _pays);
    pays = parsed.value_or(std::vector<int>{});

    // Leading zeros set the shortest paying chain: {0, 0, 5, 20} gives index 2, so minChains is 3.
    const auto firstPay = std::ranges::find_if(pays, [](int pay) { return pay != 0; });
    minChains = firstPay == pays.end() ? -1 : static_cast<int>(firstPay - pays.begin()) + 1;
}

// Scatters are ruled out before wilds are looked at, so a wild never extends a scatter.
bool Symbol::CanMatch(const Symbol& other) const {
    if (ignoreThisRound || matchType == MatchType::Scatter || other.matchType == MatchType::Scatter) return false;
    return this == &other || matchType == MatchType::Wild || other.matchType == MatchType::Wild;
}

// A chain longer than the list earns the last entry: 7 with {0, 0, 5} pays 5.
int Symbol::GetPayAmount(int chains) const {
    const auto length = std::min<std::ptrdiff_t>(chains, std::ssize(pays));
    return length > 0 ? pays[length - 1] : 0;
}

void SymbolManager::Validate() {
    weights.clear();
    float sum = 0;
    for (Symbol& symbol : symbols) {
        symbol.Validate();
        weights.push_back(sum += symbol.frequency);
    }
}

void SymbolManager::OnStartRound() {
    for (Symbol& symbol : symbols) symbol.ignoreThisRound = false;
}

Symbol* SymbolManager::GetSymbol(std::string_view name) {
    const auto found = std::ranges::find(symbols, name, &Symbol::name);
    return found == symbols.end() ? nullptr : &*found;
}

Symbol* SymbolManager::GetRandomSymbol() {
    const float draw = weights.empty() ? 0 : host().random().real(0, weights.back());
    // The first sum above the draw wins: frequencies 50, 0 and 30 give sums 50, 50 and 80, so a
    // draw of 50 lands on the third symbol and the second is never drawn.
    const auto found = std::ranges::upper_bound(weights, draw);
    return found == weights.end() ? slot_.skin.defaultSymbol : &symbols[found - weights.begin()];
}

SymbolMap SymbolManager::GetSymbolMap() const {
    SymbolMap map;
    for (const Reel& reel : slot_.reels) map.symbols.push_back(reel.symbols);
    return map;
}

void SymbolManager::ApplySymbolMap(const std::optional<SymbolMap>& map, std::span<const SymbolSwapper> swaps) {
    for (Reel& reel : slot_.reels) {
        for (std::size_t position = 0; position < reel.symbols.size(); ++position) {
            Symbol* symbol = map ? symbolAt(*map, reel.index, position) : reel.symbols[position];
            // Swaps run in order on the same cell: with A to B and then B to C, an A ends up as C.
            for (const SymbolSwapper& swap : swaps) {
                if (symbol == swap.from) symbol = swap.to;
            }
            reel.symbols[position] = symbol ? symbol : slot_.skin.defaultSymbol;
        }
        reel.RefreshHolders();
    }
    for (const SymbolSwapper& swap : swaps) {
        if (swap.to) swap.to->ignoreThisRound = true;
    }
}

}  // namespace darov::Rotaval
