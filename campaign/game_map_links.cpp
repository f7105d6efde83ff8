// What the map hands to the headquarters of its visit and to its bottom bar: both reach each
// other, and the map's sounds and fader, only through these links.
#include "campaign/game_map.h"
#include "campaign/campaign_wiring.h"
#include "shell/sound_handler.h"

// Every link captures this map, so the links hold only while it lives. Headquarters is created in
// load before openScreen builds the bottom bar, so the links check mapHUD before using it.
tPoliceHQLinks tGameMap::headquartersLinks() {
  tPoliceHQLinks links;
  links.mapHudUpdate = [this] {
    if (mapHUD) mapHUD->Update();
  };
  links.mapHudDraw = [this] {
    if (mapHUD) mapHUD->Draw();
  };
  links.mapHudClickCheck = [this] {
    if (mapHUD) mapHUD->clickCheck();
  };
  links.finishMapTicker = [this] {
    if (mapHUD && mapHUD->messageQueue) mapHUD->messageQueue->finishTyping();
  };
  links.stopMapLoopingSounds = [this] {
    if (audio) audio->stopAllLoopingSounds();
  };
  links.fadeOutMap = [this](float speed) { fader.fadeOut(speed); };
  links.mapReloadNeeded = [this] { reloadNeeded = 1; };
  links.mapCentreOnNode = [this](int nodeId, bool instant) { centreOnNode(nodeId, instant); };
  links.mapMessages = [this] { return mapHUD ? mapHUD->messageQueue : nullptr; };
  // The node set is replaced and its spots are returned; centreOnNode searches the new set from
  // then on.
  links.mapRenewNodes = [this] {
    nodes = std::make_shared<tMapNodes>();
    return spotsOf(nodes);
  };
  return links;
}

// The bottom bar reaches headquarters only through these checks, and a missing headquarters or
// computer reads as false.
tMapHudLinks tGameMap::hudLinks() {
  tMapHudLinks links;
  links.playMapSnd = [this](const std::string& name, float volume, float rate, int loop) {
    if (audio) audio->playSnd(name, volume, rate, loop, 0);
  };
  links.stopMapLoop = [this](const std::string& name) {
    if (audio) audio->stopLoopedSound(name);
  };
  links.playHqSnd = [this](const std::string& name, float volume, float rate) {
    if (hq && hq->audio) hq->audio->playSnd(name, volume, rate, 0, 0);
  };
  links.hqLeavingForMap = [this] { return hq && hq->BACKTOMAP != 0; };
  links.computerRequested = [this] { return hq && hq->TOCOMPUTER != 0; };
  links.requestMap = [this] {
    if (hq) hq->requestMap();
  };
  links.requestComputer = [this] {
    if (hq) hq->requestComputer();
  };
  links.canCluesBeAssigned = [this] { return hq && hq->computer && hq->computer->canCluesBeAssigned() != 0; };
  return links;
}
