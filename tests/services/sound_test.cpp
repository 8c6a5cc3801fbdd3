/*
 * Runs the game's music and effects against a host whose audio keeps a history of the clips it
 * played. A test selects music or flips a setting, lets play() move time on, then compares the
 * history, the current clip and the volume. A change of music takes time to complete, so the
 * moment of a check matters as much as the value it expects.
 */
#include "core/sound/sound.h"

#include "core/sound/sound_managers.h"
#include "core/state/preference_keys.h"
#include "services/phone_test.h"

namespace darov {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundTest : public PhoneTest {
protected:
    static BG_Manager& music() { return BG_Manager::Instance(); }
    static std::deque<std::string>& heard() { return host().audio().history(); }
};

TEST_F(SoundTest, ASwitchFadesOutThenStartsTheLastSelection) {
    music().PlayMainSound();
    play(0.4);
    music().PlayMainSound();
    play(0.25);
    EXPECT_NEAR(music().audio.volume(), 0.25, 0.01);

    // Arrives while the repeated Main selection is still fading and replaces it, so the history
    // holds Main_Sound once. The wait starts afresh: 0.25 s later the old clip is still on, and by
    // 0.4 s the new one plays at 0.7.
    music().PlayMiniGameSound();
    play(0.25);
    EXPECT_EQ(music().audio.clip, "Main_Sound");
    play(0.15);
    EXPECT_THAT(heard(), ElementsAre("Main_Sound", "MiniGame_Sound"));
    EXPECT_FLOAT_EQ(music().audio.volume(), 0.7f);
    play(600);
    EXPECT_TRUE(music().audio.isPlaying());
}

TEST_F(SoundTest, AStopWinsOverASwitchButNotOverTheNextScene) {
    music().StopBGSound();
    music().PlayMainSound();
    play(0.4);
    EXPECT_FALSE(music().audio.isPlaying());

    // Unlike PlayMainSound above, a scene's request lifts an earlier stop.
    playSceneMusic(SceneMusic::Main);
    play(0.4);
    music().StopBGSound();
    playSceneMusic(SceneMusic::Main);
    play(0.4);
    EXPECT_TRUE(music().audio.isPlaying());
}

TEST_F(SoundTest, ScenesLeaveTheWantedMusicAlone) {
    using enum SceneMusic;
    // Any and the repeated MiniGame add nothing to the history, so six scenes leave three entries.
    for (const SceneMusic wanted : {Any, Main, MiniGame, MiniGame, Any, Main}) {
        playSceneMusic(wanted);
        play(1);
    }
    EXPECT_THAT(heard(), ElementsAre("Main_Sound", "MiniGame_Sound", "Main_Sound"));

    resetSoundManagers();
    EXPECT_FALSE(music().audio.isPlaying());
}

TEST_F(SoundTest, MusicThatIsOffRunsMutedUntilSwitchedOn) {
    prefs::kMusic.set(false);
    playSceneMusic(SceneMusic::MiniGame);
    play(1);
    EXPECT_THAT(heard(), IsEmpty());

    setMusicOn(true);
    EXPECT_TRUE(music().audio.isPlaying());
    EXPECT_FALSE(music().audio.muted());
    // The scene asked for the mini game's music, yet switching on brings Main_Sound.
    EXPECT_EQ(music().audio.clip, "Main_Sound");
}

TEST_F(SoundTest, ClicksAndEffectsFollowTheSwitchOnEveryPlatform) {
    for (const auto& [platform, click] :
         {std::pair{Platform::Android, "sound_button_wav"}, std::pair{Platform::Desktop, "nomal_Button"}}) {
        launch(platform);
        EffectPlayer effects;
        // Off goes first: a silenced sound that still reached the history would show up there
        // twice.
        for (const bool on : {false, true}) {
            setEffectsOn(on);
            playButtonSound();
            effects.play("stamp");
            effects.playLoop("spin_audioClip");
        }
        EXPECT_THAT(heard(), ElementsAre(click, "stamp", "spin_audioClip"));
    }
}

}  // namespace
}  // namespace darov
