#pragma once

// An effect player: one effect at a time on its own output channel. A new effect on the same
// player cuts the one it was playing; the other players are not touched. The game has three
// (`SoundEffectPlayer_` for the interface, `SoundEffectPlayer2`, `SoundEffectPlayer3`), so
// that a click does not cut the coins' chime. Disabled (effects switched off in the settings)
// it plays nothing. Two effects bring a second clip a moment later on the same player, timed
// on the game clock. With no audio output it is quiet, and with no loop the later clips are
// not played.

#include <string_view>
#include <vector>

#include "platform/main_loop.h"

namespace catcorp {

class AudioOutput;

class SoundEffectPlayer {
  public:
    SoundEffectPlayer(AudioOutput* output, MainLoop* loop, int channel);
    ~SoundEffectPlayer();
    SoundEffectPlayer(const SoundEffectPlayer&) = delete;
    SoundEffectPlayer& operator=(const SoundEffectPlayer&) = delete;

    // The effects' volume, full unless a later setting changes it.
    float m_MySliderValue = 1;

    // Stops what this player plays and plays the clip once from its start.
    void SEPlay(std::string_view clip);

    void ClickOPen();   // Click1
    void ClickClose();  // Click2
    void RewardSound();
    // Cash, then Cash2 0.3 s later.
    void CashSound();
    void Cash2Sound();
    void CashUpSound();
    void CompanyLevelUpSound();
    void ScreenShotSound();
    void Cat1Sound();
    void Cat2Sound();
    void Cat3Sound();
    void PurchaseSound();
    void TouchSound();
    void WorldMoveSound();
    void CatLevelUpSound();
    void DeskClickSound();
    void CollectionSound();  // InventoryCollection
    void GachaDrumSound();
    void NormalRareCardSound();
    // PremiumCard1, then PremiumCard2 2 s later.
    void PremiumCardSound1();
    void PremiumCardSound2();
    void BookPageTurnSound();
    void PositiveSound();
    void ChattingSound();
    void VictorySound();
    void FailSound();
    void CatchTouchSound();
    void AimTouchSound();
    void AimGenerateSound();
    void ClockSound();

    // Enabled or disabled by the effects switch; disabling stops what plays.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    int channel() const { return channel_; }

  private:
    void playLater(double seconds, std::string_view clip);

    AudioOutput* output_;
    MainLoop* loop_;
    int channel_;
    bool enabled_ = true;
    bool warnedNoLoop_ = false;
    std::vector<LoopHandle> later_;
};

}  // namespace catcorp
