#pragma once

// The smaller saved documents the start-up road creates, loads and sends: messenger
// conversations ("KakaoData"), CEO room furniture ("CeoroomData"), owned store items
// ("ItemData") and the achievement counters ("AchData"). Each is a compact JSON array of records,
// members in the order declared here.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_fields.h"

namespace catcorp {

struct KakaoTalkData {
    std::string CatKind = "normal";
    int CatNumber = 1;
    int TalkNumber = 0;
    std::string IsAnswer = "false";
    std::string CatKindNumber = "normal_1";
};

struct InteriorItemData {
    std::string Equip = "true";
    std::string Possess;
};

struct ItemData {
    int No = 0;
    int Cnt = 0;
};

// Eight counters then their eight levels.
struct AchivementData {
    static const std::array<std::string_view, 16>& Keys();
    std::array<int, 16> values{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
};

std::string SerializeKakaoList(const std::vector<KakaoTalkData>& list);
std::string SerializeInteriorList(const std::vector<InteriorItemData>& list);
std::string SerializeItemList(const std::vector<ItemData>& list);
std::string SerializeAchivementList(const std::vector<AchivementData>& list);

// Readers of the documents as found at login. No value: the text is not a list of records.
// Members missing from a record keep the value of a fresh record.
std::optional<std::vector<KakaoTalkData>> ParseKakaoList(std::string_view text);
std::optional<std::vector<InteriorItemData>> ParseInteriorList(std::string_view text);
std::optional<std::vector<ItemData>> ParseItemList(std::string_view text);
std::optional<AchivementData> ParseAchivementDocument(std::string_view text);

}  // namespace catcorp
