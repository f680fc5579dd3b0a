#include "menus/menu_music.h"

#include <platform/sound.h>

namespace quorvane {

void startMenuMusic(GameContext& game) {
    auto& sound = game.app.sound();
    auto& g = game.globals;
    if (sound.isPlaying(g.backgroundMusicChannel)) return;
    // Loaded once per run: the decoded stream is kept by the sound system until the end.
    if (!g.backgroundMusic.valid()) g.backgroundMusic = sound.load(game.app.config().assetDir / "Hyperfun.mp3");
    if (g.backgroundMusic.valid())
        sound.play(g.backgroundMusicChannel, g.backgroundMusic, platform::Sound::kLoopForever);
}

void applyMusicVolume(GameContext& game) {
    game.app.sound().setMasterVolume(game.myGameSettings.musicOn ? 1.0f : 0.0f);
}

}  // namespace quorvane
