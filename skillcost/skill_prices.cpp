// The price tables: every class's skill boxes by rank row, and the upgrade skills' prices by rank.
#include "skillcost/skill_prices.h"

#include <algorithm>
#include <cassert>

namespace vantor {

namespace {

// 포스 블레이더's two field skills of 트랜센더 have no listed price of their own; they are charged
// what every other 트랜센더 skill of every class costs.
constexpr std::int32_t kForceBladerFieldPrice = 3714500;

// 워리어
constexpr PricedSkill kWarriorSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"파워 스텝", 8760},
    {"매직 애로우", 800}, {"리제네레이션", 800}, {"테라 애로우", 5800}, {"아쿠아 애로우", 5800},
    {"윈드 애로우", 5800}, {"파이어 애로우", 9750}, {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750},
};
// Second array of the warrior's entry, hence row 1. Ticks pair with entries by position alone and
// computeSkillCost never reads the name: ticking boxes 0 and 3 adds 8760 + 27690 = 36450. Moving
// an entry changes which tick pays for it.
constexpr PricedSkill kWarriorSk2[] = {
    {"헤비 슬래시", 8760}, {"컨센트레이션", 8760}, {"대시", 8760}, {"프레스 임팩트", 27690},
    {"매직 블래스트", 8760}, {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660},
    {"파이어 블래스트", 32100}, {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
// Prices need not rise along a row: box 3 costs 115650 and box 4 costs 74250. The seven lances
// stand at the same prices in the third array of all six classes as separate entries, so a new
// lance price has to be entered six times.
constexpr PricedSkill kWarriorSk3[] = {
    {"라이징 샷", 74250}, {"블레이드 포스", 74250}, {"라이징 블레이드", 98400}, {"레이징 쓰러스트", 115650},
    {"매직 랜스", 74250}, {"테라 랜스", 98400}, {"아쿠아 랜스", 98400}, {"윈드 랜스", 98400},
    {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
constexpr PricedSkill kWarriorSk4[] = {
    {"차지", 312500}, {"아이언 스킨", 312500}, {"롤링 크래시", 378400}, {"캐스케이드 브레이크", 415200},
    {"포스 킥", 458000}, {"매직 캐논", 312500}, {"스톤 캐논", 378400}, {"아쿠아 캐논", 378400},
    {"윈드 캐논", 378400}, {"파이어 캐논", 415200}, {"크리스탈 캐논", 415200}, {"라이트닝 캐논", 415200},
};
// The array's length is the row's box count: SheetTicks::unticked makes four ticks from these four
// entries. With all of them ticked the row costs 4199200.
constexpr PricedSkill kWarriorSk5[] = {
    {"라운드 컷", 502900}, {"블레이드 오러", 502900}, {"스파이럴 둠", 1533300}, {"다운 브레이커", 1660100},
};
constexpr PricedSkill kWarriorSk6[] = {
    {"소드 캐논", 1680000}, {"오러 배리어", 1680000}, {"리지스트 인텐션", 1680000},
};
// A sword or magic skill has a price of its own, not one set by its row: these two differ by
// 1391300. Upgrade skills work the other way, with one price for a whole row.
constexpr PricedSkill kWarriorSk7[] = {
    {"테라 브레이크", 2323200}, {"패닉 크라이", 3714500},
};
constexpr PricedSkill kWarriorSk8[] = {
    {"훨윈드", 3639700}, {"소울 블레이드", 3714500}, {"인스턴트 이뮤니티", 3714500},
};
constexpr PricedSkill kWarriorSk9[] = {
    {"사이즈믹 웨이브", 3714500}, {"모렐 샤우트", 3714500}, {"퓨리 샤우트", 3714500}, {"캣츠 리커버리", 3714500},
};
constexpr PricedSkill kWarriorSk10[] = {
    {"베어스 바이탈러티", 3714500}, {"블러디 스피리트", 3714500},
};

// 블레이더
constexpr PricedSkill kBladerSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"스텝 슬래시", 8760},
    {"매직 애로우", 800}, {"리제네레이션", 800}, {"테라 애로우", 5800}, {"아쿠아 애로우", 5800},
    {"윈드 애로우", 5800}, {"파이어 애로우", 9750}, {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750},
};
// Box for box the same prices as kWarriorSk2; only the names of boxes 0 and 3 differ. The two
// tables are still independent, so a change to one does not reach the other.
constexpr PricedSkill kBladerSk2[] = {
    {"더블 슬래시", 8760}, {"컨센트레이션", 8760}, {"대시", 8760}, {"트리플 슬래시", 27690},
    {"매직 블래스트", 8760}, {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660},
    {"파이어 블래스트", 32100}, {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
constexpr PricedSkill kBladerSk3[] = {
    {"라이징 샷", 74250}, {"블레이드 포스", 74250}, {"더블 라이징", 98400}, {"데스 크로스", 115650},
    {"매직 랜스", 74250}, {"테라 랜스", 98400}, {"아쿠아 랜스", 98400}, {"윈드 랜스", 98400},
    {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
constexpr PricedSkill kBladerSk4[] = {
    {"어쏠트", 312500}, {"아이언 스킨", 312500}, {"해싱 댄스", 378400}, {"스톰 그라인드", 415200},
    {"포스 킥", 458000}, {"매직 캐논", 312500}, {"스톤 캐논", 378400}, {"아쿠아 캐논", 378400},
    {"윈드 캐논", 378400}, {"파이어 캐논", 415200}, {"크리스탈 캐논", 415200}, {"라이트닝 캐논", 415200},
};
// The first blader row whose prices part from the warrior's: box 2 costs 502900 here and 1533300
// there, so the full row comes to 3042000 instead of 4199200.
constexpr PricedSkill kBladerSk5[] = {
    {"라운드 컷", 502900}, {"블레이드 오러", 502900}, {"미라쥬 스텝", 502900}, {"미라쥬 그라인드", 1533300},
};
constexpr PricedSkill kBladerSk6[] = {
    {"트윈문 슬래시", 1680000}, {"바이탈 인터피어", 1680000}, {"오러 베리어", 1680000}, {"리지스트 인텐션", 1680000},
};
constexpr PricedSkill kBladerSk7[] = {
    {"블레이드 크라이", 2323200}, {"리지스트 베리어", 3714500},
};
constexpr PricedSkill kBladerSk8[] = {
    {"블레이드 스커드", 3639700}, {"소울 블레이드", 3714500}, {"인스턴트 이뮤니티", 3714500},
};
constexpr PricedSkill kBladerSk9[] = {
    {"라이트닝 슬래시", 3714500}, {"인튜이션", 3714500}, {"아트 오브 피어스니스", 3714500},
};
constexpr PricedSkill kBladerSk10[] = {
    {"필드 오브 피어", 3714500}, {"인텐스 블레이드", 3714500},
};

// 위저드
constexpr PricedSkill kWizardSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"버닝 핸드", 800},
    {"리제네네이션", 800}, {"테라 애로우", 5800}, {"아쿠아 애로우", 5800}, {"윈드 애로우", 5800},
    {"파이어 애로우", 9750}, {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750}, {"프리즈", 800},
};
// A shared skill can have another box number in another class: 대시 is box 0 here and box 2 for the
// warrior. Ticks made for one class therefore mean something else on another's sheet.
constexpr PricedSkill kWizardSk2[] = {
    {"대시", 8760}, {"매직 블래스트", 8760}, {"디그밤", 8760}, {"아이시클 샤워", 8760},
    {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660}, {"파이어 블래스트", 32100},
    {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
constexpr PricedSkill kWizardSk3[] = {
    {"라이징 샷", 74250}, {"매직 랜스", 74250}, {"윈드 커터", 74250}, {"하이드로 디스크", 74250},
    {"위큰", 74250}, {"테라 랜스", 98400}, {"아쿠아 랜스", 98400}, {"윈드 랜스", 98400},
    {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
constexpr PricedSkill kWizardSk4[] = {
    {"매직 캐논", 312500}, {"라이트닝 스트라이크", 312500}, {"애시드 트랩", 312500}, {"하드니스", 312500},
    {"스톤 캐논", 378400}, {"아쿠아 캐논", 378400}, {"윈드 캐논", 378400}, {"파이어 캐논", 415200},
    {"크리스탈 캐논", 415200}, {"라이트닝 캐논", 415200},
};
// 샤프니스 is listed again in kForceArcherSk5 at the same 632000, as an entry of its own. The full row
// here costs 4 * 502900 + 632000 = 2643600.
constexpr PricedSkill kWizardSk5[] = {
    {"라운드 컷", 502900}, {"배큐엄", 502900}, {"체인 익스플로전", 502900}, {"에너지 필드", 502900},
    {"샤프니스", 632000},
};
constexpr PricedSkill kWizardSk6[] = {
    {"헤일스톰", 1680000}, {"리지스트 인텐션", 1680000}, {"블링크", 1680000}, {"포스 인크리즈", 1680000},
};
constexpr PricedSkill kWizardSk7[] = {
    {"아크틱 필드", 2323200}, {"하이 리제네레이션", 2323200},
};
constexpr PricedSkill kWizardSk8[] = {
    {"익스트림 듀얼 캐논", 3639700}, {"스피리트 인텐션", 3714500},
};
constexpr PricedSkill kWizardSk9[] = {
    {"스페이스 콜랩스", 3714500}, {"매스 리스토어", 3714500},
};
constexpr PricedSkill kWizardSk10[] = {
    {"래이즈 스피리트", 3714500}, {"아트 오브 포스 컨트롤", 3714500},
};

// 포스 아처
constexpr PricedSkill kForceArcherSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"리제네레이션", 800},
    {"테라 애로우", 5800}, {"아쿠아 애로우", 5800}, {"윈드 애로우", 5800}, {"파이어 애로우", 9750},
    {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750},
};
constexpr PricedSkill kForceArcherSk2[] = {
    {"대시", 8760}, {"크리티컬 샷", 8760}, {"프리시전", 8760}, {"리펄시브 아머", 8760},
    {"매직 블래스트", 8760}, {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660},
    {"파이어 블래스트", 32100}, {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
// 블라인드 and 이글아이 are the only entries in these tables at 110250, between the 98400 and 115650 found
// in the other classes' third rows too.
constexpr PricedSkill kForceArcherSk3[] = {
    {"라이징 샷", 74250}, {"익스플로젼 샷", 74250}, {"매직 랜스", 74250}, {"테라 랜스", 98400},
    {"아쿠아 랜스", 98400}, {"윈드 랜스", 98400}, {"블라인드", 110250}, {"이글아이", 110250},
    {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
constexpr PricedSkill kForceArcherSk4[] = {
    {"포이즌 애로우", 312500}, {"로워 디펜스", 312500}, {"매직 캐논", 312500}, {"스톤캐논", 378400},
    {"아쿠아 캐논", 378400}, {"윈드 캐논", 378400}, {"파이어 캐논", 415200}, {"크리스탈 캐논", 415200},
    {"라이트닝 캐논", 415200},
};
constexpr PricedSkill kForceArcherSk5[] = {
    {"라운드 컷", 502900}, {"쉐도우 샷", 502900}, {"마나 컨덴스", 502900}, {"샤프니스", 632000},
    {"바이탈 포스", 632000},
};
// 바이탈 블레스 costs the same 1747500 as one upgrade tick in this row, but the two numbers are kept
// separately. The full row costs 3 * 1680000 + 1747500 = 6787500.
constexpr PricedSkill kForceArcherSk6[] = {
    {"드릴드 샷", 1680000}, {"리지스트 인텐션", 1680000}, {"그레이터 힐", 1680000}, {"바이탈 블레스", 1747500},
};
constexpr PricedSkill kForceArcherSk7[] = {
    {"프리즈마틱 애로우", 2323200}, {"쓰러스팅 애로우", 2323200},
};
constexpr PricedSkill kForceArcherSk8[] = {
    {"그라비티 디스토션", 3639700}, {"아트 오브 힐링", 3714500},
};
// A later row can hold a cheaper skill: 매스 힐 costs 2323200 in row 8, less than either skill of row
// 7.
constexpr PricedSkill kForceArcherSk9[] = {
    {"매스 힐", 2323200}, {"슈팅 스타", 3714500},
};
// A row with one skill is still an array, so that it has a size and an index like the longer ones;
// its sheet row gets a single box, number 0.
constexpr PricedSkill kForceArcherSk10[] = {
    {"아트 오브 스나이핑", 3714500},
};

// 포스 실더
constexpr PricedSkill kForceShielderSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"포스 스텝", 8760},
    {"매직 애로우", 800}, {"리제네레이션", 800}, {"테라 애로우", 5800}, {"아쿠아 애로우", 5800},
    {"윈드 애로우", 5800}, {"파이어 애로우", 9750}, {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750},
};
constexpr PricedSkill kForceShielderSk2[] = {
    {"파워 슬래시", 8760}, {"대시", 8760}, {"슬래시 브레이크", 27690}, {"매직 블래스트", 8760},
    {"크러싱 블레이드", 8760}, {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660},
    {"파이어 블래스트", 32100}, {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
constexpr PricedSkill kForceShielderSk3[] = {
    {"라이징 샷", 74250}, {"소어링 샷", 98400}, {"와일드 스트라이크", 115650}, {"매직 랜스", 74250},
    {"플라잉 실드", 74250}, {"테라 랜스", 98400}, {"아쿠아 랜스", 98400}, {"윈드 랜스", 98400},
    {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
constexpr PricedSkill kForceShielderSk4[] = {
    {"실드 차지", 312500}, {"길로틴", 378400}, {"어스 디바이스", 415200}, {"포스 킥", 458000},
    {"매직 캐논", 312500}, {"힐", 312500}, {"스톤 캐논", 378400}, {"아쿠아 캐논", 378400},
    {"윈드 캐논", 378400}, {"파이어 캐논", 415200}, {"크리스탈 캐논", 415200}, {"라이트닝 캐논", 415200},
};
// 프라버케이션 costs 1680000 here in row 4, as much as each skill in the row after it. The full row
// costs 3 * 502900 + 1533300 + 1680000 = 4722000.
constexpr PricedSkill kForceShielderSk5[] = {
    {"라운드 컷", 502900}, {"스톰 크러쉬", 1533300}, {"프라버케이션", 1680000}, {"블레이드 오브 져지먼트", 502900},
    {"실드 하든", 502900},
};
constexpr PricedSkill kForceShielderSk6[] = {
    {"실드 레이", 1680000}, {"리지스트 인텐션", 1680000}, {"필드 오브 프라버케이션", 1680000},
};
constexpr PricedSkill kForceShielderSk7[] = {
    {"실드 익스플로젼", 2323200}, {"마이트 위시", 3714500},
};
constexpr PricedSkill kForceShielderSk8[] = {
    {"실드 브레이크", 3639700}, {"모탈 베인", 3714500},
};
constexpr PricedSkill kForceShielderSk9[] = {
    {"실드 스플린터", 3714500}, {"섀도우 실드", 3714500},
};
constexpr PricedSkill kForceShielderSk10[] = {
    {"아트 오브 디펜스", 3714500},
};

// 포스 블레이더
constexpr PricedSkill kForceBladerSk1[] = {
    {"플래시 드로우", 800}, {"임팩트 스텝", 800}, {"페이드 스텝", 800}, {"포스 스텝", 8760},
    {"리제네레이션", 800}, {"테라 애로우", 5800}, {"아쿠아 애로우", 5800}, {"윈드 애로우", 5800},
    {"파이어 애로우", 9750}, {"프리징 애로우", 9750}, {"라이트닝 애로우", 9750},
};
constexpr PricedSkill kForceBladerSk2[] = {
    {"포스 슬래시", 8760}, {"대시", 8760}, {"포스 브레이크", 27690}, {"매직 블래스트", 8760},
    {"파이어 블레이드", 8760}, {"스톤 블래스트", 21660}, {"아쿠아 블래스트", 21660}, {"윈드 블래스트", 21660},
    {"파이어 블래스트", 32100}, {"아이스 블래스트", 32100}, {"라이트닝 블래스트", 32100},
};
constexpr PricedSkill kForceBladerSk3[] = {
    {"라이징 샷", 74250}, {"소어링 샷", 98400}, {"일루젼 스텝", 115650}, {"매직 랜스", 74250},
    {"아이스 블레이드", 74250}, {"가드 브레이크", 93450}, {"테라 랜스", 98400}, {"아쿠아 랜스", 98400},
    {"윈드 랜스", 98400}, {"파이어 랜스", 115650}, {"프리징 랜스", 115650}, {"라이트닝 랜스", 115650},
};
// The longest row of any class, with 14 boxes, so code that lays out or walks a row has to take
// its length from the array. All ticked, it costs 5363500.
constexpr PricedSkill kForceBladerSk4[] = {
    {"포스 어쏠트", 312500}, {"포스 드라이브", 378400}, {"댄스 오브 루인", 415200}, {"포스 킥", 458000},
    {"매직 캐논", 312500}, {"로워 디펜스", 312500}, {"스톤 캐논", 378400}, {"아쿠아 캐논", 378400},
    {"윈드 캐논", 378400}, {"라이트닝 블레이드", 378400}, {"파이어 캐논", 415200}, {"크리스탈 캐논", 415200},
    {"라이트닝 캐논", 415200}, {"아쿠아 바이탈러티", 415200},
};
constexpr PricedSkill kForceBladerSk5[] = {
    {"라운드 컷", 502900}, {"인페르날 스티그마", 1533300}, {"에너베이션", 502900},
};
constexpr PricedSkill kForceBladerSk6[] = {
    {"어비썰 크리스탈", 1680000}, {"리지스트 인텐션", 1680000},
};
constexpr PricedSkill kForceBladerSk7[] = {
    {"포스 임팩트", 2323200}, {"엑스크레이션", 1680000},
};
constexpr PricedSkill kForceBladerSk8[] = {
    {"인페르날 임팩트", 3639700}, {"하드 럭", 2323200},
};
constexpr PricedSkill kForceBladerSk9[] = {
    {"어쌔시네이트", 3714500}, {"다크니스", 2323200},
};
// The two field skills share one constant and change price together, while 마나 프리즈 keeps its own
// number. At present the full row costs 3 * 3714500 = 11143500.
constexpr PricedSkill kForceBladerSk10[] = {
    {"마나 프리즈", 3714500},
    {"필드 오브 에너베이션", kForceBladerFieldPrice},
    {"필드 오브 엑스크레이션", kForceBladerFieldPrice},
};

}  // namespace

// Indexed by row from 0, like the ticks and the upgrade prices: row 7 is 그랜드 마스터. The order has to
// stay in step with both. A name left out at the end would compile and leave an empty string.
const std::array<std::string_view, kRankCount> kRankNames = {
    "초보자", "견습", "레귤러", "익스퍼트", "A.익스퍼트", "마스터", "A.마스터", "그랜드 마스터", "컴플리터", "트랜센더",
};

// The place of an array in its list is its row, so Sk1 is row 0 and Sk10 is row 9. The classes
// must stand in the order indexOf numbers them, because skillClass picks an entry by position and
// does not compare its stored class.
const std::array<SkillClass, 6> kSkillClasses = {
    SkillClass{CharacterClass::Warrior, "워리어",
               {kWarriorSk1, kWarriorSk2, kWarriorSk3, kWarriorSk4, kWarriorSk5,
                kWarriorSk6, kWarriorSk7, kWarriorSk8, kWarriorSk9, kWarriorSk10}},
    SkillClass{CharacterClass::Blader, "블레이더",
               {kBladerSk1, kBladerSk2, kBladerSk3, kBladerSk4, kBladerSk5,
                kBladerSk6, kBladerSk7, kBladerSk8, kBladerSk9, kBladerSk10}},
    SkillClass{CharacterClass::Wizard, "위저드",
               {kWizardSk1, kWizardSk2, kWizardSk3, kWizardSk4, kWizardSk5,
                kWizardSk6, kWizardSk7, kWizardSk8, kWizardSk9, kWizardSk10}},
    SkillClass{CharacterClass::ForceArcher, "포스 아처",
               {kForceArcherSk1, kForceArcherSk2, kForceArcherSk3, kForceArcherSk4, kForceArcherSk5,
                kForceArcherSk6, kForceArcherSk7, kForceArcherSk8, kForceArcherSk9, kForceArcherSk10}},
    SkillClass{CharacterClass::ForceShielder, "포스 실더",
               {kForceShielderSk1, kForceShielderSk2, kForceShielderSk3, kForceShielderSk4, kForceShielderSk5,
                kForceShielderSk6, kForceShielderSk7, kForceShielderSk8, kForceShielderSk9, kForceShielderSk10}},
    SkillClass{CharacterClass::ForceBlader, "포스 블레이더",
               {kForceBladerSk1, kForceBladerSk2, kForceBladerSk3, kForceBladerSk4, kForceBladerSk5,
                kForceBladerSk6, kForceBladerSk7, kForceBladerSk8, kForceBladerSk9, kForceBladerSk10}},
};

// Returns a reference into the constant table, valid for the whole run. The index is not
// range-checked, so c has to be one of the six classes.
const SkillClass &skillClass(CharacterClass c)
{
    return kSkillClasses[indexOf(c)];
}

// Must stay sorted by first row: a row's boxes are the first upgradeBoxCount(row) entries, so a
// box number is an index here. Row 1 has boxes 0 to 3. The presets in skill_cost.cpp use the same
// numbers, so a skill inserted in the middle shifts them too.
const std::array<UpgradeSkill, 12> kUpgradeSkills = {{
    {"체력 마스터리", 0}, {"마력 마스터리", 0}, {"리플렉스", 1}, {"샤프 아이즈", 1},
    {"오펜시브 센스", 2}, {"디펜시브 센스", 2}, {"포스 컨트롤", 2}, {"임펙트 컨트롤", 7},
    {"데미지 업소브", 7}, {"아이즈 오브 마인드", 7}, {"식스 센스", 7}, {"롤링 포스", 7},
}};

// Counts the skills that have started by this row: 2 in row 0, 4 in row 1, 7 in rows 2 to 6 and 12
// from row 7 on. The row is not checked; a negative one gives 0.
int upgradeBoxCount(int row)
{
    return static_cast<int>(std::ranges::count_if(kUpgradeSkills, [row](const UpgradeSkill &skill) {
        return skill.firstRow <= row;
    }));
}

// One price for every upgrade skill in the row, whichever box is ticked. A skill starting in row 7
// costs 3630700 + 3714500 + 3714500 = 11059700 over its three rows.
std::int32_t upgradeRowPrice(int row)
{
    // 그랜드 마스터 costs 3630700 here, a little less than a class's first 그랜드 마스터 skill.
    constexpr std::array<std::int32_t, kRankCount> prices = {
        3000, 7800, 74250, 312500, 502900, 1747500, 2323200, 3630700, 3714500, 3714500,
    };
    // The array's own indexing does not check the range, and this assertion is gone when NDEBUG is
    // defined, so callers must keep to rows 0 to kRankCount - 1.
    assert(row >= 0 && row < kRankCount);
    return prices[static_cast<std::size_t>(row)];
}

}  // namespace vantor
