/*
 * Plays named clips on one output channel. The sound methods all go through SEPlay, which holds
 * the enabled check and the cut of the previous clip; paired sounds also schedule their second
 * clip on the game loop, and that clip comes back through SEPlay when due.
 */
#include "shell/sound_effect_player.h"

#include <algorithm>
#include <string>

#include "platform/audio.h"
#include "platform/log.h"
#include "shell/tables/sound_clips.h"

namespace catcorp {

namespace clip = soundclips;

SoundEffectPlayer::SoundEffectPlayer(AudioOutput* output, MainLoop* loop, int channel)
    : output_(output), loop_(loop), channel_(channel) {}

// The scheduled callbacks capture this player, so those still waiting are cancelled before it
// goes. The loop therefore has to outlive the player.
SoundEffectPlayer::~SoundEffectPlayer() {
    if (loop_ != nullptr) {
        for (LoopHandle handle : later_) {
            loop_->cancel(handle);
        }
    }
}

// While disabled the clip is dropped, not kept for later. The volume is read at each start, so a
// new value counts from the next clip on.
void SoundEffectPlayer::SEPlay(std::string_view name) {
    if (output_ == nullptr || !enabled_) {
        return;
    }
    output_->stopEffect(channel_);
    output_->playEffect(channel_, name, m_MySliderValue);
}

void SoundEffectPlayer::playLater(double seconds, std::string_view name) {
    if (output_ == nullptr) {
        return;
    }
    // Warns once per player, since every paired sound would otherwise repeat the message.
    if (loop_ == nullptr) {
        if (!warnedNoLoop_) {
            warnedNoLoop_ = true;
            logWarning("sound", "no game loop for effect player " + std::to_string(channel_) +
                                    ": '" + std::string(name) +
                                    "' and other later clips are not played");
        }
        return;
    }
    // Handles of clips that have already fired are dropped here, so the list holds only waiting
    // ones and doesn't grow with each paired sound.
    std::erase_if(later_, [this](LoopHandle h) { return !loop_->isScheduled(h); });
    // The name is copied because the view's text may be gone when the callback runs. Going through
    // SEPlay, the late clip cuts whatever plays by then: a click 0.2 s after CashSound is cut by
    // Cash2 at 0.3 s.
    later_.push_back(loop_->after(seconds, [this, clip = std::string(name)] { SEPlay(clip); }));
}

// Waiting clips stay scheduled; SEPlay drops them if the player is still disabled when they fall
// due.
void SoundEffectPlayer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && output_ != nullptr) {
        output_->stopEffect(channel_);
    }
}

void SoundEffectPlayer::ClickOPen() {
    SEPlay(clip::Click1);
}

void SoundEffectPlayer::ClickClose() {
    SEPlay(clip::Click2);
}

void SoundEffectPlayer::RewardSound() {
    SEPlay(clip::Reward_);
}

void SoundEffectPlayer::CashSound() {
    SEPlay(clip::Cash);
    playLater(clip::kCash2DelaySeconds, clip::Cash2);
}

void SoundEffectPlayer::Cash2Sound() {
    SEPlay(clip::Cash2);
}

void SoundEffectPlayer::CashUpSound() {
    SEPlay(clip::CashUp);
}

void SoundEffectPlayer::CompanyLevelUpSound() {
    SEPlay(clip::CompanyLevelUp);
}

void SoundEffectPlayer::ScreenShotSound() {
    SEPlay(clip::ScreenShot_);
}

void SoundEffectPlayer::Cat1Sound() {
    SEPlay(clip::Cat1);
}

void SoundEffectPlayer::Cat2Sound() {
    SEPlay(clip::Cat2);
}

void SoundEffectPlayer::Cat3Sound() {
    SEPlay(clip::Cat3);
}

void SoundEffectPlayer::PurchaseSound() {
    SEPlay(clip::Purchase);
}

void SoundEffectPlayer::TouchSound() {
    SEPlay(clip::Touch_);
}

void SoundEffectPlayer::WorldMoveSound() {
    SEPlay(clip::WorldMove);
}

void SoundEffectPlayer::CatLevelUpSound() {
    SEPlay(clip::CatLevelUp);
}

void SoundEffectPlayer::DeskClickSound() {
    SEPlay(clip::DeskClick);
}

void SoundEffectPlayer::CollectionSound() {
    SEPlay(clip::InventoryCollection);
}

void SoundEffectPlayer::GachaDrumSound() {
    SEPlay(clip::GachaDrum);
}

void SoundEffectPlayer::NormalRareCardSound() {
    SEPlay(clip::NormalRareCard);
}

void SoundEffectPlayer::PremiumCardSound1() {
    SEPlay(clip::PremiumCard1);
    playLater(clip::kPremiumCard2DelaySeconds, clip::PremiumCard2);
}

// Plays the second clip at once and leaves one already scheduled by PremiumCardSound1 in place.
void SoundEffectPlayer::PremiumCardSound2() {
    SEPlay(clip::PremiumCard2);
}

void SoundEffectPlayer::BookPageTurnSound() {
    SEPlay(clip::BookPageTurn);
}

void SoundEffectPlayer::PositiveSound() {
    SEPlay(clip::Positive);
}

void SoundEffectPlayer::ChattingSound() {
    SEPlay(clip::Chatting);
}

void SoundEffectPlayer::VictorySound() {
    SEPlay(clip::Victory);
}

void SoundEffectPlayer::FailSound() {
    SEPlay(clip::Fail);
}

void SoundEffectPlayer::CatchTouchSound() {
    SEPlay(clip::CatchTouch);
}

void SoundEffectPlayer::AimTouchSound() {
    SEPlay(clip::AimTouch);
}

void SoundEffectPlayer::AimGenerateSound() {
    SEPlay(clip::AimGenerate);
}

void SoundEffectPlayer::ClockSound() {
    SEPlay(clip::Clock);
}

}  // namespace catcorp
