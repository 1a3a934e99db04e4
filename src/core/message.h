#pragma once

// One of the game's many small dialogs, said as content: a title, a message, buttons, and the
// rewards it hands out. The shell's one message dialog shows every such message the same way
// (shortage, error, confirm, reward), so each use only states what it says and what its buttons
// do.

#include <functional>
#include <string>
#include <vector>

namespace catcorp {

struct MessageButton {
    std::string labelKey;
    // Runs after the dialog has closed.
    std::function<void()> onPress;
    // The main choice: the warm button; otherwise the plain one.
    bool primary = true;
};

struct MessageReward {
    std::string icon;    // sprite, "Common/icon-coin"
    std::string amount;  // as shown, "x3", "50K"
};

struct Message {
    // The dialog's node name ("ErrorModal"): one message of a name is up at a time, and the
    // back key and the scripts find it by its name.
    std::string name;
    std::string titleKey;  // empty: no title
    // The body: a localisation key with its {0} tokens, or, when the key is empty, a text shown
    // as written (an error the server worded).
    std::string bodyKey;
    std::vector<std::string> bodyArgs;
    std::string bodyText;
    std::vector<MessageButton> buttons;
    std::vector<MessageReward> rewards;
    // Buttons one above the other, for choices whose labels are sentences.
    bool stackButtons = false;
};

}  // namespace catcorp
