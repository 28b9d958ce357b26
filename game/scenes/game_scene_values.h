#pragma once
// GameSceneValues: every designer value of the game scene, in one place. The scene builder
// reads only these (and the data files); components keep the game's own defaults.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/skins/colors_enum.h"

namespace vexlo {

/// The game scene's designer values.
struct GameSceneValues {
    // Arena: a disc on the ground plane. Its radius is half the x distance between the two
    // playfield corners (the orb spawner and respawns draw points from that disc).
    vx::Vector3 playfieldBottomLeft{-60, 0, -60};
    vx::Vector3 playfieldTopRight{60, 0, 60};
    vx::Vector3 playfieldCenter{0, 0, 0};
    /// Wall boxes in the ring at the rim: enough that the ring reads as round at play zoom.
    int wallSegments = 64;
    float wallHeight = 3;
    float wallThickness = 2;
    /// How far inside the rim a head is kept (about a head's radius).
    float arenaHeadMargin = 1.0f;
    vx::Color groundColor{0.13f, 0.16f, 0.24f, 1};
    vx::Color wallColor{0.36f, 0.38f, 0.5f, 1};

    // Roster. 19 computer snakes and the player: enough that the player meets someone every few
    // seconds in a disc of radius 60 (about one snake per 570 square units, some 25 units
    // apart) while the scoreboard stays readable and a frame stays cheap on a phone.
    int computerSnakeCount = 19;
    /// Computer snakes start on two rings around the centre, heading along the ring, so no two
    /// start on top of each other and none starts facing a wall.
    float innerRingRadius = 22;
    float outerRingRadius = 42;
    int innerRingCount = 7;
    vx::Vector3 playerStart{0, 0, 0};
    float playerStartHeading = 0;
    /// Parts behind the head at start: with the head, the respawn length of 7 entries.
    int beginSize = 6;
    /// Body spacing before a skin is worn (skins bring their own).
    float minDistanceToHead = 1.2f;
    const char* playerName = "You";

    // Camera: tilted perspective behind and above the player's start, as a phone game frames it.
    vx::Vector3 cameraOffset{0, 26, -15};
    float cameraFieldOfView = 60;
    bool cameraLerpMovement = false;
    float cameraSmoothing = 5;
    /// The sea around the arena, also the camera's clear colour.
    vx::Color waterColor{0.05f, 0.22f, 0.36f, 1};

    // Game flow. The scene starts in the main menu; an automatic start (tests) skips it.
    bool testAutoStartGame = false;
    bool editorImmediateStartGamePlay = true;

    /// A kill flashes the killer's body white (the player's and computer snakes').
    bool killerFlashes = true;
    // Looks of snakes built without a skin (tests and tools); the scene's snakes wear skins.
    vx::Color playerColor{0.35f, 0.85f, 0.35f, 1};
    vx::Color computerColor{0.85f, 0.45f, 0.3f, 1};
    vx::Color arrowColor{1, 1, 1, 0.8f};
    /// Inside of an open mouth: the lower jaw.
    vx::Color mouthColor{0.45f, 0.08f, 0.14f, 1};

    // Head and body shapes (in snake scale 1).
    float headRadius = 0.6f;
    float headContactRadius = 0.45f;
    float headContactOffset = 0.35f;
    float energyEatingRadius = 2;
    float bodyRadius = 0.5f;
    /// One movement step at the boosted speed (17 units/s, 60 steps/s), part of the respawn clearance.
    float respawnClearanceStep = 17.0f / 60.0f;
    /// Snake and wall probe origins sit this far ahead of the head's centre.
    float probeOriginAhead = 0.8f;
    /// The side probes and side wall rays turn this many degrees off the heading.
    float sideProbeAngle = 45;

    // Joystick: floating, it appears where the finger goes down.
    /// Diameter of the stick's base in canvas units (1080 x 1920 reference).
    float joystickSize = 300;
    int joystickCanvasSortingOrder = 10;

    // Screens and HUD (canvas units of the 1080 x 1920 reference; anchors keep the layout right
    // in landscape windows too). Sorting: arrow under the HUD, HUD under pop-ups, pop-ups under
    // windows, windows under the loading screens.
    int indicatorSortingOrder = 15;
    int hudSortingOrder = 20;
    int scoreUpSortingOrder = 30;
    int notificationSortingOrder = 70;
    int windowSortingOrder = 80;
    int loadingSortingOrder = 90;
    /// Rows of the in-game scoreboard: the top four and, below them, the player when lower.
    int scoreBoardRows = 5;
    float scoreBoardWidth = 400;
    float scoreBoardRowHeight = 50;
    int scoreBoardFontSize = 32;
    float progressBarWidth = 560;
    float progressBarHeight = 46;
    int hudFontSize = 40;
    /// Pooled pop-ups: "+N" texts come several a second, kill texts rarely.
    int scoreUpPoolSize = 6;
    int killScoreUpPoolSize = 3;
    vx::Color hudTextColor{1, 1, 1, 1};
    vx::Color rowTextColor{0.06f, 0.07f, 0.1f, 1};
    vx::Color windowColor{0.12f, 0.14f, 0.22f, 0.96f};
    vx::Color buttonColor{0.98f, 0.76f, 0.18f, 1};
    vx::Color shadeColor{0, 0, 0, 0.55f};
    vx::Color progressFillColor{0.35f, 0.85f, 0.35f, 1};
    vx::Color progressBackColor{0, 0, 0, 0.45f};
    vx::Color scoreUpColor{1, 0.95f, 0.4f, 1};
    /// "Kill +1": where it appears (viewport x, y and distance from the camera), how far it rises
    /// (world units) and for how long, then how long it holds.
    vx::Vector3 killViewportPosition{0.5f, 0.6f, 10};
    vx::Vector3 killDeltaMovement{0, 1, 0};
    float killMovementDuration = 0.6f;
    float killStillDuration = 0.4f;
    /// Golden and silver crowns float this high over a head (head scale 1).
    float crownHeight = 1.5f;
    vx::Color goldColor{1, 0.84f, 0.1f, 1};
    vx::Color silverColor{0.78f, 0.8f, 0.86f, 1};
    // Game loop screens.
    /// The "Ready?" countdown over the first game of a run, in seconds.
    float countdownDuration = 3;
    bool hideTutorialOnCountdownEnd = false;
    /// The steering hint at the start of a game leaves after this many taps.
    int tutorialHideAfterTaps = 3;
    int menuSortingOrder = 60;
    int pauseSortingOrder = 85;
    /// The black bar behind the banner advert at the bottom of the screen.
    float bannerBarHeight = 150;
    vx::Color bannerBarColor{0, 0, 0, 1};
    /// The simulated banner advert on the bar: the bar's height, a standard banner's 6.4 : 1.
    float bannerWidth = 960;
    vx::Color bannerColor{0.86f, 0.88f, 0.92f, 1};
    vx::Color bannerTextColor{0.16f, 0.18f, 0.24f, 1};
    const char* bannerText = "Banner advert (simulated)";
    vx::Color heartColor{0.92f, 0.22f, 0.3f, 1};
    const char* gameTitle = "VEXLO";
    // Menu showcase, far from the arena: the snake on its anchors, its floor and the camera's
    // two viewpoints (offsets from the showcase origin; the shop's looks from higher up so the
    // snake shows above the shop's tiles).
    vx::Vector3 menuSnakeOrigin{0, 0, -400};
    int menuSnakeParts = 16;
    float menuSnakeSpacing = 0.9f;
    /// Width of the head's sway and the seconds of one leg.
    float menuSnakeSway = 3;
    float menuSnakeSwayLeg = 0.6f;
    vx::Vector3 menuCameraOffset{0, 9, -9};
    vx::Vector3 menuCameraLookAt{0, 0, 4.5f};
    vx::Vector3 shopCameraOffset{0, 16, -22};
    vx::Vector3 shopCameraLookAt{0, -10, -1.7f};
    float menuCameraFieldOfView = 60;
    float menuCameraMoveDuration = 1;
    float menuGroundDiameter = 26;
    vx::Color menuGroundColor{0.16f, 0.2f, 0.3f, 1};
    vx::Color menuOrbColor{1, 0.8f, 0.25f, 1};
    /// A locked skin shows as a black silhouette (always with the arrows shop layout).
    bool menuSnakeBlackWhileLocked = false;
    /// The crown arrow's distance from the screen edges, in pixels.
    float indicatorPadding = 70;
    // Shop.
    /// The shop screen shows the grid of tiles (false) or the arrows with the achievement panel.
    bool shopArrowsLayout = false;
    /// Over the menu, under the notifications and windows it opens.
    int shopSortingOrder = 65;
    vx::Color shopLockedColor{0.5f, 0.5f, 0.5f, 1};
    vx::Color shopUnlockedColor{0.2f, 0.62f, 0.9f, 1};
    vx::Color shopSelectedColor{0.98f, 0.76f, 0.18f, 1};
    vx::Color shopDotColor{0.92f, 0.2f, 0.2f, 1};
};

} // namespace vexlo
