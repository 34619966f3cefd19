#pragma once

namespace zorvik {

/// The products of the coin shop, which is not open: no store is connected.
struct ShopCoin {
    static constexpr auto kProduct5k = "5kcoin";
    static constexpr auto kProduct15k = "15kcoins";
    static constexpr auto kProduct30k = "30kcoins";
    static constexpr auto kProduct90k = "90kcoins";

    static constexpr bool IsInitialized() { return false; }
};

} // namespace zorvik
