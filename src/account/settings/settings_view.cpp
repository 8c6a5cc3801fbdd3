/*
 * Builds the widgets of the settings screen and returns them as plain structs of references. Small
 * helpers make the repeated pieces, one function per tab places them on its page, and
 * buildSettingsView joins the pages into a tab strip. No taps are connected and no player data is
 * read here: switches and figures start blank, and the classes that receive the structs fill them.
 * Places are relative to the parent, so moving a card moves all that stands on it.
 */
#include "account/settings/settings_view.h"

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov::settings {
namespace {

constexpr Vec2 kPage = TabStrip::kPageSize;

Ref<Label> addNote(const Ref<Node>& parent, std::string text, float size = 21, Align align = Align::Center) {
    return parent->add<Label>(std::move(text), style::body(size, align)).tinted(palette::kMuted);
}

// What differs between two switch rows. The on and off pictures have defaults, and a row that is a
// choice between two modes, such as cardOpen, names its own.
struct SwitchRow {
    std::string_view icon;
    std::string title;
    std::string note;
    std::string on = "setting_btn_on";
    std::string off = "setting_btn_off";
};

Ref<Toggle> addSwitchRow(const Ref<Node>& page, Vec2 place, Vec2 size, const SwitchRow& what) {
    const auto row = page->add<Sprite>("panel_dark_row").sized(size).at(place);
    // Places in the row count from its centre, so the left edge is negative. A row 386 wide has
    // left at -193, which puts the icon at -141 and the toggle at 115, 78 in from the right edge.
    const float left = -size.x / 2;
    row->add<Sprite>(what.icon).sized(68, 68).at(left + 52, 1);
    row->add<Label>(what.title, style::strong(27, palette::kCream, Align::Left)).at(left + 100, 17);
    addNote(row, what.note, 18, Align::Left).at(left + 101, -18);
    return row->add<Toggle>(what.on, what.off).at(-left - 78, 1);
}

/// A title on the left and a figure on the right; returns the figure.
Ref<Label> addFigure(const Ref<Node>& card, std::string title, Vec2 size, float y) {
    const auto row = card->add<Sprite>("panel_dark_row").sized(size).at(0, y);
    row->add<Label>(std::move(title), style::strong(23, palette::kCream, Align::Left)).at(-size.x / 2 + 22, 1);
    // Starts empty and is filled by the limit classes. In a row 528 wide the figure ends 22 from
    // the right edge and gets a width of 338; the other 190 are left to the title and the margins.
    return row->add<Label>("", style::amount(27, Align::Right)).at(size.x / 2 - 22, 1).sized(size.x - 190, 0);
}

Ref<Toggle> addVoice(const Ref<Node>& card, int index) {
    struct Speaker {
        const char* caption;
        int avatar;
    };
    // The index is the link between the screen and the saved voice: these entries must stand in
    // the same order as kVoices in the sound options. If two were swapped, a portrait would play
    // and save another speaker's voice.
    constexpr std::array<Speaker, kVoiceCount> kSpeakers{
        {{"남성 1", 8}, {"남성 2", 6}, {"남성 3", 3}, {"여성 1", 14}, {"여성 2", 2}, {"여성 3", 11}}};

    const Speaker& speaker = kSpeakers[index];
    const auto toggle = card->add<Toggle>("setting_img_voice_on", "setting_img_voice_off")
                            .named(std::to_string(index))
                            .at(gridPlace(index, kVoiceCount, kVoiceCount, {188, 0}) + Vec2{0, -30});
    addPortrait(toggle, 128).at(0, 32)->setSprite("Character/char_" + std::to_string(speaker.avatar));
    toggle->add<Label>(speaker.caption, style::strong(24)).at(20, -76);
    return toggle;
}

SoundPage buildSoundPage(const Ref<Node>& page) {
    // Three rows of this width at -397, 0 and 397 leave gaps of 11 between them.
    constexpr Vec2 kRow{386, 110};
    SoundPage view{
        .music = addSwitchRow(page, {-397, 175}, kRow, {"setting_icon_music", "배경음", "로비와 게임 음악"}),
        .effects = addSwitchRow(page, {0, 175}, kRow, {"setting_icon_effects", "효과음", "버튼과 화투 소리"}),
        .voice = addSwitchRow(page, {397, 175}, kRow, {"setting_icon_voice", "음성", "베팅과 족보 음성"})};

    const auto card = page->add<Sprite>("panel_dark_inset").sized(kPage.x, 336).at(0, -62);
    card->add<Label>("목소리 선택", style::strong(27, palette::kGold, Align::Left)).at(-554, 126);
    addNote(card, "목소리를 누르면 미리 들을 수 있습니다.", 20, Align::Right).at(554, 124);
    // The voices are added after the struct is made because their parent card comes later than the
    // switches.
    for (int index = 0; index < kVoiceCount; ++index) view.voices[index] = addVoice(card, index);
    return view;
}

GameScreenPage buildGameScreenPage(const Ref<Node>& page) {
    // The position in this list gives a button its id, counted from 1: "die" is 1 and "half" is 6.
    // Reordering the list would change which button an id stands for.
    constexpr std::array kButtons{"die", "pping", "tadang", "call", "quarter", "half"};
    constexpr float kPitch = 186;

    const auto mat = page->add<Sprite>("panel_mat").sized(kPage.x, 368).at(0, 46);
    mat->add<Label>("베팅 버튼 배치", style::title(56)).at(0, 118);
    mat->add<Label>("버튼을 끌어서 원하는 자리에 놓으세요. 게임 화면에도 이 순서대로 놓입니다.", style::body(23))
        .at(0, 60);
    for (const float side : {-1.f, 1.f}) {
        // The side mirrors both place and tilt: the left card turns between 6 and 14, the right
        // one between -6 and -14.
        const auto card = mat->add<Sprite>(side < 0 ? "card_3" : "card_8").sized(75, 114).at(side * 490, 88);
        oscillate(card, Property::Turn, side * -6, side * -14, 4);
    }

    const auto tray = mat->add<Sprite>("panel_dark_inset").sized(1132, 124).at(0, -54);
    // The grid and the captions below share kPitch, which keeps each caption in line with its
    // slot.
    GameScreenPage view{.grid = tray->add<Grid>(6, Vec2{kPitch, 0}).atDepth(1)};
    for (int index = 0; const char* button : kButtons) {
        const std::string id = std::to_string(index + 1);
        view.buttons.push_back(view.grid->add<Sprite>(std::string("setting_img_bet_") + button).named(id));
        // The caption goes on the tray and not into the grid, so it goes on numbering the place
        // when the buttons are rearranged. The index moves on here, after the id has been taken
        // from it.
        tray->add<Label>(id + "번째", style::strong(19)).at(gridPlace(index++, 6, 6, {kPitch, 0}) + Vec2{0, -84});
    }
    view.reset = addButton(page, "기본 순서로", ButtonLook::Wood, {260, 68}).at(0, -190);
    return view;
}

EnvironmentPage buildEnvironmentPage(const Ref<Node>& page) {
    // Counts the rows made so far, so each call of addRow takes the next place.
    int rows = 0;
    const auto addRow = [&](const SwitchRow& what) {
        return addSwitchRow(page, gridPlace(rows++, 4, 1, {0, 118}) + Vec2{-270, 0}, {640, 106}, what);
    };
    const auto card = page->add<Sprite>("panel_dark_inset").sized(528, kPage.y).at(326, 0);
    int tiles = 0;
    const auto addTile = [&](std::string_view icon, std::string caption) {
        const auto tile = card->add<Button>("panel_dark_row").sized(236, 176);
        tile->add<Sprite>(icon).sized(96, 96).at(0, 24);
        tile->add<Label>(std::move(caption), style::strong(25)).at(0, -52);
        return tile.at(gridPlace(tiles++, 4, 2, {248, 188}) + Vec2{0, 26});
    };
    // Braced initialisers run from left to right, so the order of the fields also decides the
    // order of the rows and tiles on the screen. Moving a field in EnvironmentPage means moving it
    // here, and its widget changes place with it.
    return {.cardOpen = addRow({"myroom_icon_two", "패 오픈", "받은 패를 자동으로 열지, 직접 열지 정합니다.",
                                "setting_btn_auto", "setting_btn_manual"}),
            .push = addRow({"icon_bell", "푸시 알림", "새 소식과 회원권 만료일을 알려 드립니다."}),
            .slotReminder = addRow({"main_icon_slot_01", "슬롯 알림", "무료 슬롯이 열리면 알려 드립니다."}),
            .jewelReminder = addRow({"setting_icon_jewel", "보석캐기 알림", "보석 채굴이 끝나면 알려 드립니다."}),
            .aboutGame = addTile("setting_icon_guide", "게임안내"),
            .terms = addTile("setting_icon_terms", "약관정책"),
            .center = addTile("setting_icon_support", "고객센터"),
            .notice = addTile("nav_notice", "공지사항"),
            .version = addNote(card, "", 22).named("version").at(0, -193)};
}

// Used for both halves of the limit page and for the right half of the purchase page. Cards 584
// wide at -298 and 298 leave a gap of 12 in the middle.
Ref<Node> addLimitCard(const Ref<Node>& page, float x, std::string title) {
    const auto card = page->add<Sprite>("panel_dark_inset").sized(584, kPage.y).at(x, 0);
    card->add<Label>(std::move(title), style::title(52)).at(0, 184);
    return card;
}

// The fixed height keeps the buttons of neighbouring cards on one line.
Ref<Button> addLimitButton(const Ref<Node>& card, std::string caption, ButtonLook look = ButtonLook::Gold) {
    return addButton(card, std::move(caption), look, {280, 68}).at(0, -174);
}

// Only the picture floats, 3 either way around y; the glow behind it stays still. With y at 56 the
// picture moves between 53 and 59, and for a side of 170 the glow measures 272.
void addEmblem(const Ref<Node>& parent, std::string_view picture, float side, float y) {
    parent->add<Sprite>("fx_glow").sized(side * 1.6f, side * 1.6f).at(0, y).tinted(palette::kGold).glowing();
    oscillate(parent->add<Sprite>(picture).sized(side, side), Property::Y, y - 3, y + 3, 3);
}

LimitPage buildLimitPage(const Ref<Node>& page) {
    constexpr Vec2 kRow{528, 62};
    const auto loss = addLimitCard(page, -298, "일일 손실한도");
    addNote(loss, "하루 손실이 한도에 이르면 정한 시간 동안 입장이 제한됩니다.", 20).at(0, 130);

    const auto self = addLimitCard(page, 298, "자가 이용 제한");
    addEmblem(self, "setting_img_rest", 170, 56);
    addNote(self, "1일부터 365일까지, 스스로 정한 기간 동안 접속을 막습니다.\n한번 신청하면 취소할 수 없습니다.", 20)
        .at(0, -82);

    // Rows 62 high placed 70 apart leave 8 between them, so a fourth row at this pitch would run
    // into the button.
    return {.lossAmount = addFigure(loss, "손실 한도", kRow, 64).named("lossAmount"),
            .lossHours = addFigure(loss, "제한 시간", kRow, -6).named("lossHours"),
            .lossReservation = addFigure(loss, "예약 설정", kRow, -76).named("lossReservation"),
            .changeLossLimit = addLimitButton(loss, "한도 재설정"),
            .excludeSelf = addLimitButton(self, "이용 제한 신청", ButtonLook::Red)};
}

PurchasePage buildPurchasePage(const Ref<Node>& page) {
    constexpr Vec2 kRow{528, 76};
    // Two taller and one lower than the card beside it: the top edges stay level, and the mat
    // reaches 2 further down.
    const auto mat = page->add<Sprite>("panel_mat").sized(584, kPage.y + 2).at(-298, -1);
    addEmblem(mat, "setting_img_budget", 230, 70);
    mat->add<Particles>(effects::twinkle({300, 220}, 3)).at(0, 70)->play();
    // The maximum here is caption text only. Changing it does not change what purchaseLimitIn
    // accepts.
    mat->add<Label>(
           "한 달에 결제할 수 있는 금액을 직접 정할 수 있습니다.\n한도는 최대 [ffc028]500,000원[-]이며,\n"
           "하루에 한 번만 바꿀 수 있습니다.",
           style::body(22))
        .at(0, -130);

    const auto card = addLimitCard(page, 298, "월 구매한도");
    return {.limit = addFigure(card, "나의 구매한도", kRow, 66).named("purchaseLimit"),
            .remaining = addFigure(card, "이번 달 남은 한도", kRow, -26).named("purchaseRemaining"),
            .change = addLimitButton(card, "한도 재설정")};
}

}  // namespace

SettingsView buildSettingsView(const Ref<Node>& content) {
    // Kept in a local because the initialisers below need it to add their pages.
    const auto tabs = content->add<TabStrip>(-488, 244);
    // The pages are added in the order in which these fields are written, and that order has to
    // match the Tab enum, by which SettingManager selects them.
    return {.topBar = addTopBar(content, "설정"),
            .tabs = tabs,
            .Sound_Tab = buildSoundPage(tabs->addPage("setting_icon_effects", "사운드")),
            .GameScreen_Tab = buildGameScreenPage(tabs->addPage("myroom_icon_three", "게임 화면")),
            .GameEnvironment_Tab = buildEnvironmentPage(tabs->addPage("nav_settings", "게임 환경")),
            .Limit_Tab = buildLimitPage(tabs->addPage("icon_lock", "이용 제한")),
            .Max_Purchase_Tab = buildPurchasePage(tabs->addPage("icon_diamond", "구매한도"))};
}

}  // namespace darov::settings
