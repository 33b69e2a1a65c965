// The program's life: start-up, the 60 frames per second loop and exit.
#include "app/Game.h"

#include "app/BuildSettings.h"
#include "app/MainLoop.h"
#include "app/World.h"
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

namespace app {
namespace {

constexpr int kFramePeriodMicros = 16666;
constexpr const char* kOptionsFile = "SaveData/opt.vqx";
constexpr const char* kFontFile = "Content/img1/System/GenEiGothicP-Heavy.otf";

int g_frame = 0;
World* g_world = nullptr;

void ConfigurePlatform(const OptionsHead& head) {
    int monitorW = 0, monitorH = 0;
    if (!plat::GetMonitorSize(&monitorW, &monitorH)) monitorW = monitorH = 0;
    plat::SetWindowRate(ComputeWindowRate(head.bytes[1], monitorW, monitorH));

    plat::SetUseDirectInput(head.bytes[2] > 0);
    plat::SetRunInBackground(head.bytes[2] > 0);
    plat::SetWindowTitle("Mirehold -DEMO version-");
    plat::SetWindowClassName("Mirehold -DEMO-");
    plat::SetWindowed(true);
    plat::SetScreenMode(plat::kScreenWidth, plat::kScreenHeight, 32, 60);
    plat::SetFontCreationParam(8192);
    plat::SetArchiveKey(kArchiveKey);
    plat::SetWaitVSync(head.bytes[3] > 0);
    plat::SetRendererFlag(0);
    plat::SetDisplayIndex(plat::GetDisplayCount() - 4);
    plat::SetLogFile(false);
}

} // namespace

int CurrentFrame() {
    return g_frame;
}

namespace {

std::string PartyJson(const CParty& party) {
    std::string out = "{\"money\": " + std::to_string(party.money) +
                      ", \"battlesWon\": " + std::to_string(party.battlesWon) +
                      ", \"gameOvers\": " + std::to_string(party.gameOvers) + ", \"formation\": [";
    for (int i = 0; i < 12; ++i)
        out += (i ? ", " : "") + std::to_string(party.formation[i]);
    out += "], \"characters\": [";
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        const CCharacter* c = party.Character(id);
        if (!c) continue;
        out += id > 1 ? ", " : "";
        out += "{\"id\": " + std::to_string(id) + ", \"joined\": " + std::to_string(party.joined[id]) +
               ", \"level\": " + std::to_string(c->level) + ", \"exp\": " + std::to_string(c->exp) +
               ", \"hp\": " + std::to_string(c->hp) + ", \"mp\": " + std::to_string(c->mp) +
               ", \"tp\": " + std::to_string(c->tp) + ", \"stats\": [";
        for (int k = 0; k < CHARACTER_STAT_COUNT; ++k)
            out += (k ? ", " : "") + std::to_string(c->stats[k]);
        out += "]}";
    }
    return out + "]}";
}

// The inventory as [id, count] pairs of the items held, and the dealer's offers as [item, percent] by slot.
std::string ItemsJson() {
    std::string out = "[";
    bool first = true;
    for (int id = 0; id < ITEM_ID_COUNT; ++id) {
        if (itemCount[id] == 0) continue;
        out += (first ? "[" : ", [") + std::to_string(id) + ", " + std::to_string(itemCount[id]) + "]";
        first = false;
    }
    out += "], \"dealerOffers\": [";
    for (int i = 0; i < DEALER_OFFER_COUNT; ++i)
        out += (i ? ", [" : "[") + std::to_string(dealerOffers[i].itemId) + ", " +
               std::to_string(dealerOffers[i].pricePercent) + "]";
    return out + "]";
}

std::string BattleJson(const CBattle& battle) {
    std::string out = "{\"id\": " + std::to_string(battle.battleId) + ", \"state\": " + std::to_string(battle.state) +
                      ", \"streak\": " + std::to_string(battle.battleStreak) +
                      ", \"expTotal\": " + std::to_string(battle.expTotal) +
                      ", \"moneyTotal\": " + std::to_string(battle.moneyTotal) +
                      ", \"offer\": " + std::to_string(battle.victoryOffer) + ", \"drops\": [";
    for (int i = 0; i < DROPPED_ITEM_COUNT; ++i)
        out += (i ? ", " : "") + std::to_string(battle.droppedItems[i]);
    out += "], \"units\": [";
    bool first = true;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* u = battle.units[slot].get();
        if (!u) continue;
        out += first ? "" : ", ";
        first = false;
        out += "{\"slot\": " + std::to_string(slot) + ", \"unitId\": " + std::to_string(u->unitId) +
               ", \"hp\": " + std::to_string(u->hp) + ", \"maxHp\": " + std::to_string(u->stats[STAT_MAX_HP]) + "}";
    }
    return out + "]}";
}

} // namespace

const World* CurrentWorld() {
    return g_world;
}

std::string StateJson() {
    if (g_world) return StateJson(*g_world);
    return "\"frame\": " + std::to_string(g_frame);
}

std::string StateJson(const World& world) {
    std::string out = "\"frame\": " + std::to_string(g_frame);
    if (world.system) {
        out += ", \"scene\": " + std::to_string(world.system->scene);
        out += ", \"language\": " + std::to_string(world.system->language);
    }
    if (world.party) out += ", \"party\": " + PartyJson(*world.party);
    if (world.battle) out += ", \"battle\": " + BattleJson(*world.battle);
    out += ", \"items\": " + ItemsJson();
    return out;
}

int RunGame(FrameHooks* hooks) {
    const OptionsHead head = ReadOptionsHead(kOptionsFile);
    ConfigurePlatform(head);
    if (plat::Init() != 0) return -1;
    plat::SetDrawFilterBilinear(true);
    plat::SetSoundStreamFromFile(true);
    plat::SetDrawTarget(plat::kBackScreen);
    plat::AddFontFile(kFontFile);

    {
        World world;
        g_world = &world;
        world.BuildSystem();
        CGameSystem& system = *world.system;
        system.CreateSaveFolders();
        system.language = ChooseLanguage(head, plat::GetUserLanguageId());
        world.BuildObjects();
        world.party->CreateCharacters();
        if (head.bytes[0] <= 0) {
            system.optionsSaved = 1;
            system.SaveOptions(0);
        } else {
            system.LoadOptions();
            system.LoadKeyConfig();
        }
        plat::SetWindowMode(system.windowMode == 1);
        if (hooks) hooks->AfterSetup(world);

        for (int frame = 1;; ++frame) {
            g_frame = frame;
            const int64_t frameStart = plat::GetMicroTime();
            plat::ClearDrawScreen();
            if (hooks) hooks->BeforeFrame(frame);
            if (!(hooks && hooks->DrawOverride(frame))) {
                system.UpdateClock();
                system.UpdateFps();
                system.UpdateInput();
                system.UpdateBgmVolume();
                if (!UpdateScene(world)) break; // SCENE_QUIT: the frame is not presented
                UpdateEvent(world);
                DrawOverlays(world);
            }
            if (hooks) hooks->AfterDraw(frame);
            plat::ScreenFlip();
            plat::WaitFrameEnd(frameStart, kFramePeriodMicros);
            if (plat::ProcessMessages() == -1) break;
            if (hooks && hooks->StopAfter(frame)) break;
        }

        if (hooks) hooks->BeforeExit();
        plat::Shutdown();
        g_world = nullptr;
    }
    return 0;
}

} // namespace app
