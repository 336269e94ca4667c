#pragma once

#include <array>
#include <string>
#include <string_view>

/// Every address that the game opens. They stay under example.com until the game is published.
namespace malasuerte::links {

inline constexpr const char* webSite = "https://malasuerte.example.com/";

/// What a store pop-up is told about a game.
struct StorePage {
    std::string_view appStoreId;
    std::string_view androidPackage;
    std::string_view nookEan;
    std::string_view androidStores;
};

inline constexpr const char* store = "https://store.example.com/";
inline constexpr StorePage thisGame{"1000000000", "com.example.malasuerte", "", "amazon,google"};
inline constexpr std::array<StorePage, 3> otherGames{{
    {"1000000001", "com.example.first", "", "amazon,google"},
    {"1000000002", "com.example.second", "2000000000002", "samsung,amazon,google,nook"},
    {"1000000003", "com.example.third", "2000000000003", "samsung,amazon,google,nook"},
}};

/// `action` is "show" or "rate".
inline std::string storeAddress(const std::string& action, const StorePage& page) {
    std::string address = store + action;
    address.append("?ios=").append(page.appStoreId).append("&android=").append(page.androidPackage);
    if (!page.nookEan.empty()) address.append("&nook=").append(page.nookEan);
    return address.append("&stores=").append(page.androidStores);
}

}  // namespace malasuerte::links
