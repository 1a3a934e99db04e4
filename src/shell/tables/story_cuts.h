#pragma once

// The opening story, cut by cut: which of the seven picture panels each cut shows and the
// caption it reads. Cuts on the same panel page through its captions over one picture.

#include <iterator>
#include <string_view>

namespace catcorp {

struct StoryCut {
    int panel;                    // 1..kStoryPanelCount
    std::string_view captionKey;  // empty: the picture speaks for itself
};

inline constexpr int kStoryPanelCount = 7;

inline constexpr StoryCut kStoryCuts[] = {
    {1, ""},              // sunrise over the new company's building
    {2, "story_item2"},   // the new CEO arrives
    {2, "story_item3"},   //
    {2, "story_item4"},   //
    {2, "story_item5"},   //
    {2, "story_item6"},   //
    {3, ""},              // the floor: three desks, nobody at them
    {4, ""},              // the CEO realises, and the exclamation mark follows
    {5, "story_item7"},   // recruitment cards
    {5, "story_item8"},   //
    {5, "story_item9"},   //
    {6, ""},              // the first cat sits down to work
    {7, "story_item10"},  // the company grows
    {7, "story_item11"},  //
    {7, "story_item12"},  //
    {7, "story_item13"},  //
};

inline constexpr int kStoryCutCount = static_cast<int>(std::size(kStoryCuts));

// The panel of the CEO's surprise, and how long the mark waits after the panel shows, so that
// the player sees the empty floor sink in before the "!".
inline constexpr int kStoryMarkPanel = 4;
inline constexpr double kStoryMarkDelaySeconds = 0.5;

// The panels that carry a caption text (named Story<panel>Text, as the cuts read them).
inline constexpr int kStoryCaptionPanels[] = {2, 5, 7};

}  // namespace catcorp
