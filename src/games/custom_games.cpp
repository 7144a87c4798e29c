/*
 * Reads and writes the custom games file and models the rule editor. The file holds a tag and a
 * version, then each game as a begin marker, a fixed-size record and an end marker, then a
 * trailer. Version 2 records go through ReadCommon and are converted; version 3 records are read
 * whole, and Serialize always writes version 3. RuleEditorModel starts from a custom record or a
 * standard game's defaults and turns the stored codes into dialog list items. MakeRecord turns the
 * chosen items back into a record.
 */
#include "games/custom_games.h"

#include <algorithm>
#include <iterator>

#include "i18n/text.h"
#include "io/binary_io.h"

namespace quillon {

namespace {

// Framing markers: Deserialize checks each one, so changing a value makes files written with the
// old values unreadable.
constexpr int32_t kFileTag = 10;
constexpr int32_t kGameBegin = 21;
constexpr int32_t kGameEnd = 31;
constexpr int32_t kTrailer = 99;

// The fields GameBase..dfFnd, common to both record versions (offsets 0..79).
void ReadCommon(ByteReader& r, TCustomGame& g) {
  // The fields are read in file order, which must stay in step with TCustomGame::ToBytes. The
  // caller reads the fields that differ between versions after these.
  g.GameBase = r.I32();
  g.GameName = r.ShortString(kMaxGameNameLength);
  g.coord = DecodeCoord(r.Bytes(kCoordRecordSize).data());
  g.Decks = r.I32();
  g.Redeals = r.I32();
  g.CardsOnClick = r.I32();
  g.Tableaus = r.I32();
  g.dfTab = r.I32();
  g.dfeTab = r.I32();
  g.tabGrp = r.I32();
  g.Foundations = r.I32();
  g.dfFnd = r.I32();
}

// Rule codes the builders know: a direction and a method, or "any card".
bool IsBuildingCode(int32_t code) {
  using namespace rule_code;
  // These combinations are accepted as they stand. Any other code must pair a method no greater
  // than kAnySuitButSame with one of the five directions listed below.
  if (code == kUp + kAnyCard || code == kDown + kAnyCard || code == kUpOrDown + kAnyCard ||
      code == kAnyRank + kRegardlessOfSuit || code == kAnyRank + kAnyCard)
    return true;
  const int32_t direction = DirectionOf(code);
  return MethodOf(code) <= kAnySuitButSame && (direction == kUp || direction == kDown || direction == kUpOrDown ||
                                              direction == kBothWays || direction == kAnyRank);
}

}  // namespace

bool HasValidRules(const TCustomGame& g) {
  // Group moves: 8 single cards, 9 any group, a method 0..4, or (as Klondike by Threes keeps it) a
  // whole building code. The pile counts are those of a table the engine can hold: at most four
  // packs and 255 piles (0 in a game made from a standard one).
  constexpr int32_t kMaxPacks = 4, kMaxPiles = 255;
  // Foundations are limited by what the tableau leaves of the 255 piles: 200 tableau piles allow
  // at most 55 foundations. Tableaus is range-checked first, so the subtraction never goes below
  // zero.
  const bool counts = g.Decks >= 0 && g.Decks <= kMaxPacks && g.Tableaus >= 0 && g.Tableaus <= kMaxPiles &&
                      g.Foundations >= 0 && g.Foundations <= kMaxPiles - g.Tableaus;
  // tabGrp passes when it is kSingleCards or when IsBuildingCode accepts it as a building code.
  return counts && IsStandardGameType(g.GameBase) && IsBuildingCode(g.dfTab) && IsBuildingCode(g.dfFnd) &&
         (g.tabGrp == rule_code::kSingleCards || IsBuildingCode(g.tabGrp));
}

// Writes the version 3 layout: the common fields, then dfFndTab, the two reserved values and the
// group string, then three zero bytes. FromBytes reads the same order.
std::vector<uint8_t> TCustomGame::ToBytes() const {
  ByteWriter w;
  w.I32(GameBase);
  w.ShortString(GameName, kMaxGameNameLength);
  const auto c = EncodeCoord(coord);
  w.Bytes(c);
  for (int32_t v : {Decks, Redeals, CardsOnClick, Tableaus, dfTab, dfeTab, tabGrp, Foundations, dfFnd, dfFndTab,
                    Reserved1, Reserved2})
    w.I32(v);
  w.ShortString(GameGroup, kMaxGroupsLength);
  w.Zeros(3);
  return w.Take();
}

TCustomGame TCustomGame::FromBytes(const uint8_t* bytes) {
  // Reads exactly kSize bytes. Deserialize checks with Has that that many remain before calling.
  ByteReader r({bytes, kSize});
  TCustomGame g;
  ReadCommon(r, g);
  g.dfFndTab = r.I32();
  g.Reserved1 = r.I32();
  g.Reserved2 = r.I32();
  g.GameGroup = r.ShortString(kMaxGroupsLength);
  return g;
}

// A version 2 record has its group string right after the common fields and no dfFndTab. The
// return rule is taken from the base's default, or 0 when the base is not a standard type;
// HasValidRules then turns that record away anyway.
TCustomGame TOldCustomGame::Convert(const uint8_t* bytes) {
  ByteReader r({bytes, kSize});
  TCustomGame g;
  ReadCommon(r, g);
  g.GameGroup = r.ShortString(kMaxGroupsLength);
  g.dfFndTab = IsStandardGameType(g.GameBase) ? RuleDefaults()[static_cast<std::size_t>(g.GameBase)].dfFndTab.Value : 0;
  g.Reserved1 = 0;
  g.Reserved2 = 0;
  return g;
}

TCustomGame TCustomGamesList::GetGameByIndex(int n) const {
  // Unlike the pointer form, a bad index throws CustomGameMissing. RuleEditorModel's constructor
  // calls this, so a custom type with no record throws from there.
  if (n < 0 || n >= Count()) throw CustomGameMissing();
  return Games[static_cast<std::size_t>(n)];
}

TCustomGame* TCustomGamesList::GetGamePointerByIndex(int n) {
  return n >= 0 && n < Count() ? &Games[static_cast<std::size_t>(n)] : nullptr;
}

const TCustomGame* TCustomGamesList::GetGamePointerByIndex(int n) const {
  return n >= 0 && n < Count() ? &Games[static_cast<std::size_t>(n)] : nullptr;
}

// Names are compared exactly, case included. The first match wins, and -1 is returned when none
// matches.
int TCustomGamesList::GetGameIndex(const std::string& name) const {
  for (std::size_t i = 0; i < Games.size(); ++i)
    if (Games[i].GameName == name) return static_cast<int>(i);
  return -1;
}

// An unknown name gives -1, which RemoveGameAt ignores.
void TCustomGamesList::RemoveGame(const std::string& name) { RemoveGameAt(GetGameIndex(name)); }

void TCustomGamesList::RemoveGameAt(int n) {
  if (n >= 0 && n < Count()) Games.erase(Games.begin() + n);
}

std::optional<std::string> TCustomGamesList::GameName(int index) const {
  if (const TCustomGame* g = GetGamePointerByIndex(index)) return g->GameName;
  return std::nullopt;
}

std::optional<int32_t> TCustomGamesList::GameBase(int index) const {
  if (const TCustomGame* g = GetGamePointerByIndex(index)) return g->GameBase;
  return std::nullopt;
}

// Writes one begin/record/end group for each game in list order and ends with the trailer.
// Deserialize accepts this version 3 layout and version 2 as well.
std::vector<uint8_t> TCustomGamesList::Serialize() const {
  ByteWriter w;
  w.I32(kFileTag);
  w.I32(3);
  for (const auto& g : Games) {
    w.I32(kGameBegin);
    const auto rec = g.ToBytes();
    w.Bytes(rec);
    w.I32(kGameEnd);
  }
  w.I32(kTrailer);
  return w.Take();
}

// Games are added as they are read, so after a false return the list may already hold every record
// read before the break. False also comes from a skipped record, a missing trailer or bytes after
// the trailer, even when every valid record was added.
bool TCustomGamesList::Deserialize(std::span<const uint8_t> bytes) {
  ByteReader r(bytes);
  if (r.I32() != kFileTag || !r.ok()) return false;
  const int32_t version = r.I32();
  if (!r.ok() || (version != 3 && version != 2)) return false;
  const std::size_t recordSize = version == 3 ? TCustomGame::kSize : TOldCustomGame::kSize;
  bool intact = true;
  for (;;) {
    // Each read is guarded by Has, so a truncated file ends in false rather than reading past the
    // end.
    if (!r.Has(4)) return false;
    const int32_t marker = r.I32();
    // Any marker other than a begin ends the list. Only a trailer that is the last four bytes,
    // with no record skipped, counts as success. Example: if the second of three records has Decks
    // 9 (above four packs), the first and third games are added and false is returned.
    if (marker != kGameBegin) return intact && marker == kTrailer && r.remaining() == 0;
    if (!r.Has(recordSize)) return false;
    const auto rec = r.Bytes(recordSize);
    TCustomGame g = version == 3 ? TCustomGame::FromBytes(rec.data()) : TOldCustomGame::Convert(rec.data());
    if (!r.Has(4) || r.I32() != kGameEnd) return false;
    // A whole record with impossible values is damaged: it is skipped, the others are kept.
    if (!HasValidRules(g)) {
      intact = false;
      continue;
    }
    AddGame(g);
  }
}

bool TCustomGamesList::LoadGamesFromFile(const std::filesystem::path& path) {
  // A missing file is not an error: the list is left as it was and true is returned. A file that
  // cannot be read, or bad content, gives false.
  if (!FileExists(path)) return true;
  auto bytes = ReadWholeFile(path);
  return bytes && Deserialize(*bytes);
}

bool TCustomGamesList::SaveGamesToFile(const std::filesystem::path& path) const {
  return WriteFileAtomic(path, Serialize());
}

// ---- Rule editor ----------------------------------------------------------------------------------

// The editor's lists, in the interface language.
std::vector<std::string> RedealChoiceTexts() {
  // Item numbers are positions in these lists. Redeal counts 1..8 are their own items, which puts
  // "Unlimited" at 9, the index RedealText uses.
  return {QUILLON_TR("quillon::Rules", "None"),     "1", "2", "3", "4", "5", "6", "7", "8",
          QUILLON_TR("quillon::Rules", "Unlimited")};
}
std::vector<std::string> StockClickChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "Deal 1 card to the waste"),
          QUILLON_TR("quillon::Rules", "Deal 3 cards to the waste")};
}
std::vector<std::string> DirectionChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "Up"), QUILLON_TR("quillon::Rules", "Down"),
          QUILLON_TR("quillon::Rules", "Up and Down"), QUILLON_TR("quillon::Rules", "Regardless of rank")};
}
std::vector<std::string> MethodChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "In same suit"), QUILLON_TR("quillon::Rules", "In same color"),
          QUILLON_TR("quillon::Rules", "In alternate color"), QUILLON_TR("quillon::Rules", "Regardless of suit"),
          QUILLON_TR("quillon::Rules", "Any suit but the same")};
}
// The two fixed items come first; the five methods follow in the same order as MethodChoiceTexts.
std::vector<std::string> GroupMoveChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "Single card only"),
          QUILLON_TR("quillon::Rules", "Any group of cards regardless of suit or rank"),
          QUILLON_TR("quillon::Rules", "In same suit"),
          QUILLON_TR("quillon::Rules", "In same color"),
          QUILLON_TR("quillon::Rules", "In alternate color"),
          QUILLON_TR("quillon::Rules", "Regardless of suit"),
          QUILLON_TR("quillon::Rules", "Any suit but the same")};
}
std::vector<std::string> EmptyTableauChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "None"), QUILLON_TR("quillon::Rules", "Any card or legal sequence of cards"),
          QUILLON_TR("quillon::Rules", "King or card 1 rank below the base card")};
}
std::vector<std::string> ReturnChoiceTexts() {
  return {QUILLON_TR("quillon::Rules", "Is Not Allowed"), QUILLON_TR("quillon::Rules", "Is Allowed")};
}

namespace {

// Direction items index this table, in the order of DirectionChoiceTexts. kBothWays is not in it,
// and SplitBuildingCode shows it as Up.
constexpr int32_t kDirectionCodes[] = {rule_code::kUp, rule_code::kDown, rule_code::kUpOrDown, rule_code::kAnyRank};

constexpr int kMaxRedealCount = 8;

// Any count outside 1..8 other than unlimited becomes the no-redeals item, so a stored 12 is shown
// as none and, when redeals are enabled, saved back as kNoRedeals.
int RedealItem(int32_t redeals) {
  if (redeals == kUnlimitedRedeals) return editor_item::kUnlimitedRedeals;
  if (redeals >= 1 && redeals <= kMaxRedealCount) return redeals;
  return editor_item::kNoRedeals;
}

int32_t RedealValue(int item) {
  if (item == editor_item::kUnlimitedRedeals) return kUnlimitedRedeals;
  if (item >= 1 && item <= kMaxRedealCount) return item;
  return kNoRedeals;
}

int GroupMoveItem(int32_t tabGrp) {
  if (tabGrp == rule_code::kSingleCards) return editor_item::kSingleCardsOnly;
  if (tabGrp == rule_code::kAnyGroup) return editor_item::kAnyGroup;
  if (tabGrp >= rule_code::kInSuit && tabGrp <= rule_code::kAnySuitButSame)
    return tabGrp + editor_item::kFirstGroupMethod;
  return editor_item::kNone;
}

// Items after the two fixed ones map back to methods by subtracting kFirstGroupMethod. MakeRecord
// calls this only with an item of 0 or more.
int32_t GroupMoveValue(int item) {
  if (item == editor_item::kSingleCardsOnly) return rule_code::kSingleCards;
  if (item == editor_item::kAnyGroup) return rule_code::kAnyGroup;
  return item - editor_item::kFirstGroupMethod;
}

}  // namespace

// A direction item outside the table, kNone included, falls back to kUp, and a method item below
// kInSuit is raised to kInSuit. The method item is added as a code, just as SplitBuildingCode
// returns the method code as the item.
int32_t BuildingCode(int directionItem, int methodItem) {
  const int32_t dir = directionItem >= 0 && directionItem < std::ssize(kDirectionCodes) ? kDirectionCodes[directionItem]
                                                                                        : rule_code::kUp;
  return dir + std::max(rule_code::kInSuit, methodItem);
}

// Both items stay kNone when the method is past kAnySuitButSame or the direction is not in the
// table.
void SplitBuildingCode(int32_t code, int& directionItem, int& methodItem) {
  directionItem = editor_item::kNone;
  methodItem = editor_item::kNone;
  const int32_t method = rule_code::MethodOf(code);
  if (method > rule_code::kAnySuitButSame) return;
  const int32_t direction =
      rule_code::DirectionOf(code) == rule_code::kBothWays ? rule_code::kUp : rule_code::DirectionOf(code);
  const auto found = std::ranges::find(kDirectionCodes, direction);
  if (found == std::end(kDirectionCodes)) return;
  directionItem = static_cast<int>(found - std::begin(kDirectionCodes));
  methodItem = method;
}

// A custom type takes its record, and GetGameByIndex throws when that record is missing. Any other
// type takes the standard game's defaults, or those of kFallbackGameType when the type is unknown.
// Choices are filled only for the items the base lets the player change.
RuleEditorModel::RuleEditorModel(int32_t gameType, const TCustomGamesList& customs) : customs_(customs) {
  if (IsCustomGameType(gameType)) {
    start_ = customs.GetGameByIndex(gameType - kFirstCustomGameType);
    base_ = start_.GameBase;
    Name = start_.GameName;
  } else {
    base_ = IsStandardGameType(gameType) ? gameType : kFallbackGameType;
    Name = std::string(GameNames()[static_cast<std::size_t>(base_)]);
    const RuleDefaultsEntry& d = RuleDefaults()[static_cast<std::size_t>(base_)];
    start_.GameBase = base_;
    start_.Redeals = d.Redeals.Value;
    start_.CardsOnClick = d.CardsOnClick.Value;
    start_.dfTab = d.dfTab.Value;
    start_.dfeTab = d.dfeTab.Value;
    start_.tabGrp = d.tabGrp.Value;
    start_.dfFnd = d.dfFnd.Value;
    start_.dfFndTab = d.dfFndTab.Value;
  }
  // A custom record whose base is not a standard type leaves Choices untouched.
  if (!IsStandardGameType(base_)) return;
  const RuleDefaultsEntry& d = RuleDefaults()[static_cast<std::size_t>(base_)];
  RuleEditorChoices& c = Choices;
  c.RedealsEnabled = d.Redeals.Editable;
  c.StockClickEnabled = d.CardsOnClick.Editable;
  c.TabMethodEnabled = d.dfTab.Editable;
  c.TabDirectionEnabled = d.dfTab.Editable && rule_code::DirectionOf(d.dfTab.Value) != rule_code::kBothWays;
  c.GroupMovesEnabled = d.tabGrp.Editable;
  c.EmptyTableauEnabled = d.dfeTab.Editable;
  c.FndMethodEnabled = d.dfFnd.Editable;
  c.FndDirectionEnabled = d.dfFnd.Editable && rule_code::DirectionOf(d.dfFnd.Value) != rule_code::kBothWays;
  c.ReturnEnabled = d.dfFndTab.Editable;

  if (c.RedealsEnabled) c.Redeals = RedealItem(start_.Redeals);
  if (c.StockClickEnabled)
    c.StockClick = start_.CardsOnClick == 3 ? editor_item::kDealThreeCards : editor_item::kDealOneCard;
  int dir = editor_item::kNone, method = editor_item::kNone;
  SplitBuildingCode(start_.dfTab, dir, method);
  if (c.TabDirectionEnabled) c.TabDirection = dir;
  if (c.TabMethodEnabled) c.TabMethod = method;
  SplitBuildingCode(start_.dfFnd, dir, method);
  if (c.FndDirectionEnabled) c.FndDirection = dir;
  if (c.FndMethodEnabled) c.FndMethod = method;
  if (c.GroupMovesEnabled) c.GroupMoves = GroupMoveItem(start_.tabGrp);
  // A stored dfeTab outside the editor's range is clamped: a value above kEmptyTableauBeyondBase
  // shows as that item.
  if (c.EmptyTableauEnabled) c.EmptyTableau = std::clamp(start_.dfeTab, kEmptyTableauNothing, kEmptyTableauBeyondBase);
  if (c.ReturnEnabled)
    c.ReturnFromFnd = start_.dfFndTab != 0 ? editor_item::kReturnAllowed : editor_item::kReturnNotAllowed;
}

std::string RuleEditorModel::StoredName() const { return CutToAnsi(Name, kMaxGameNameLength); }

std::string RuleEditorModel::NameRefusal() const {
  // The name is compared as the file will keep it: two names that differ only beyond the stored
  // length, or in characters the file cannot hold, would merge after a restart.
  const std::string stored = StoredName();
  // A name is free only when it matches neither a standard game nor a stored custom game. When an
  // existing custom game is edited, its own stored name counts as taken. The message quotes Name
  // as typed, not the stored form.
  if (StandardGameType(stored) < 0 && customs_.GetGameIndex(stored) < 0) return {};
  return FillArgs(QUILLON_TR("quillon::Games",
                             "Solitaire with this name (\"%1\") already exists. Please choose "
                             "different name for the customized game."),
                  {Name});
}

// Starts from start_, so fields the dialog does not offer (pile counts, reserved values) carry
// over. The layout is the base's entry in coords, and the group string is the base's groups with
// the first occurrence of favouritesChar removed.
TCustomGame RuleEditorModel::MakeRecord(const CoordTable& coords, char favouritesChar) const {
  TCustomGame g = start_;
  g.GameName = StoredName();
  g.GameBase = base_;
  g.coord = coords[static_cast<std::size_t>(base_)];
  std::string groups(GameInfo()[static_cast<std::size_t>(base_)].Groups);
  if (auto pos = groups.find(favouritesChar); pos != std::string::npos) groups.erase(pos, 1);
  g.GameGroup = groups;

  const RuleEditorChoices& c = Choices;
  // A choice overwrites the record only when the base offers it and an item has been set (0 or
  // more); otherwise start_'s value stays.
  if (c.StockClickEnabled && c.StockClick >= 0) g.CardsOnClick = c.StockClick == editor_item::kDealThreeCards ? 3 : 1;
  if (c.RedealsEnabled && c.Redeals >= 0) g.Redeals = RedealValue(c.Redeals);
  if (c.GroupMovesEnabled && c.GroupMoves >= 0) g.tabGrp = GroupMoveValue(c.GroupMoves);
  if (c.EmptyTableauEnabled && c.EmptyTableau >= 0) g.dfeTab = c.EmptyTableau;
  if (c.ReturnEnabled && c.ReturnFromFnd >= 0) g.dfFndTab = c.ReturnFromFnd;

  const int tabDir = c.TabDirectionEnabled ? c.TabDirection : editor_item::kNone;
  const int tabMethod = c.TabMethodEnabled ? c.TabMethod : editor_item::kNone;
  g.dfTab = BuildingCode(tabDir, tabMethod);
  // A foundation method that cannot be chosen keeps the base's own method.
  const int fndMethod = c.FndMethodEnabled && c.FndMethod >= 0 ? c.FndMethod : rule_code::MethodOf(start_.dfFnd);
  // Example: direction item 1 and method item 2 give kDirectionCodes[1] + 2, that is kDown + 2.
  // When the direction is not offered, kBothWays is used.
  g.dfFnd = (c.FndDirectionEnabled && c.FndDirection >= 0 ? kDirectionCodes[c.FndDirection] : rule_code::kBothWays) +
            fndMethod;
  return g;
}

}  // namespace quillon
