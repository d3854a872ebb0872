// The rules of Hex War as F1 shows them: what the program plays, for a player.
#include <array>

#include "games/hex/play.h"
#include "games/hex/board.h"
#include "games/hex/layout.h"
#include "screen/language/language.h"
#include "shell/help.h"

namespace tessaro {

namespace {

using namespace hex;

// Three lands as the board draws them: a neutral one, one marked for buying, and one with
// its owner's disc; each with two lines of at most 18 cells beside it.
void drawLands(Canvas& cv, GlyphCache& glyphs, int x0, int y0) {
    struct Sample {
        int type, letter, owner;
        bool marked;
        const char* caption;
    };
    // TRANSLATORS: two lines of at most 18 cells each, beside a land of the rules' picture.
    static constexpr Sample kSamples[] = {
        {3, 1, 0, false, N_("中立の土地\n文字はＡ〜Ｉ")},
        {1, 3, 0, true, N_("買える土地\n緑の※")},
        {2, 2, 1, false, N_("プレイヤー1の\n土地（黄の丸）")},
    };
    const int y = y0 + 2 * kCellHeight;  // the centre of a hexagon one row down
    for (int i = 0; i < 3; ++i) {
        const Sample& s = kSamples[i];
        const int x = x0 + kCellWidth + 200 * i;  // 32c of the land's column
        const std::array<Point, 6> v = hexagon(x, y);
        drawPolygon(cv, v, kWhite, typeColour(s.type));
        const Rect mark = markBox({x + 5, y - 16});
        if (s.marked) drawText(cv, glyphs, mark.x1, mark.y1, U"※", 1, 1, kGreen);
        if (s.owner) {
            fillBox(cv, mark.x1, mark.y1, mark.x2, mark.y2, typeColour(s.type));
            drawDisc(cv, x + 13, y - 6, 10, playerColour(s.owner));
        }
        putText(cv, (x + 16) / kCellWidth, y / kCellHeight, decodeUtf8(letterText(s.letter)), kTextWhite);
        putHelpText(cv, (x + 48) / kCellWidth, y0 / kCellHeight + 1, s.caption, kTextWhite);
    }
}
constexpr HelpPicture kHexLands{4, drawLands};

constexpr HelpParagraph kParagraphs[] = {
    // TRANSLATORS: the rules of Hex War. A paragraph starting with "#" is a heading, one
    // starting with "・" (in English "- ") an item of a list; quote the boxes as the
    // English screens name them.
    kHelpAim,
    N_("2〜6人のプレイヤー（人間またはコンピューター）が、91の六角形の土地を買い広げます。"
       "自分の土地の数（拠点を含む）が最初に勝利条件に達したプレイヤーの勝ちです。"),
    kHelpBefore,
    N_("・「何人でプレイしますか ?」：コンピューターのプレイヤーも含めた人数（2〜6）。"),
    N_("・「オプショナルルールを使用しますか ?」：ＹＥＳで「どれを変更しますか ?」の画面へ進みます。"
       "ＮＯなら勝利条件は人数で決まる初期値、イベントの確率は前回の設定のまま（プログラムを起動してから設定していなければ起"
       "こりません）で始めます。"),
    N_("・「勝利条件」：勝つための土地の数（6〜60）。初期値は2人で46、3人で31、"
       "4人で23、5人で19、6人で16です。"),
    N_("・「反乱イベント」「納税イベント」「地震イベント」：そのイベントが毎ターン起こる確率（0〜100％、"
       "0なら起こりません）。確率はプログラムを終えるまで次のゲームにも引き継がれます。"
       "「変更終了」で設定を終えます。"),
    N_("・最後に「…番プレイヤーは人間がしますか ?」に一人ずつ答えます。"
       "ＹＥＳなら人間、ＮＯならコンピューターです。"),
    N_("#土地と色"),
    N_("土地は色で分かれた7種類です。種類ごとに購入価格と、毎ターン持ち主に入る地代収益が決まっていて、"
       "画面下のその色の帯に書かれています（価格100〜700、収益10〜133）。"
       "高い土地は中央に多く、6つの頂点はいちばん安い土地です。どの土地にもＡ〜Ｉの文字があり、地代徴収と反乱で使われます。"),
    kHexLands,
    N_("プレイヤーの土地には、そのプレイヤーの色の丸が付きます。右の表の番号の箱がその色で、"
       "1が黄、2が水色、3が緑、4が赤紫、5が赤、6が青です。表には資産と土地の数も出ます。"),
    N_("#拠点"),
    N_("全員が資産50で始め、※の付いた6つの頂点から拠点を選びます（頂点をクリック）。"
       "4人以上なら一人1つ、3人以下なら一人2つで、2つ目はプレイヤーの逆の順に選びます。"
       "頂点が残り1つになると、その番のプレイヤーに聞かずに与えられます。"
       "選ばれなかった頂点は、あとで普通の土地として買えます。"),
    kHelpTurn,
    N_("1ターン（左上の TURN の数）は、プレイヤー1から順に全員の番、イベントフェイズ、地代徴収フェイズと進みます。"),
    N_("自分の番には、自分の土地に隣接する中立の土地を、資産の範囲で何度でも続けて買えます。"
       "買ったばかりの土地の隣も次に買えます。買える土地には緑の※が付くので、"
       "その土地をクリックして買います。※のない土地のクリックは何もしません。"),
    N_("・「購入しない」：これ以上買わずに番を終えます。"),
    N_("・買える土地がなくなれば番は終わり、1つも買えなかった番には「ＰＡＳＳ」と出ます。"
       "資産50ではいちばん安い土地（100）も買えないので、最初の何ターンかは全員が「ＰＡＳＳ」です。"),
    kHelpKeyboard,
    N_("#イベントフェイズ（オプショナルルール）"),
    N_("・反乱：ある種類（色）と文字の土地が、持ち主に関係なくすべて中立に戻ります。"
       "右上の小さな箱の色がその種類です。拠点も戻ります。"),
    N_("・地震：資産が1以上の全員の資産が半分になるか、10回に3回は0になります。"),
    N_("・納税：各プレイヤーが 10×土地の数×土地の数 を払います（資産はマイナスにもなります）。"),
    N_("#地代徴収フェイズ"),
    N_("すべての土地が、持ち主に地代収益をもたらします。毎ターン1つの文字が選ばれ、"
       "その文字の土地は大豊作（2〜8倍の収益）か、10回に1回は洪水（収益なし）になります。資産は30000を超えません。"),
    kHelpEnd,
    N_("買った土地で土地の数が勝利条件に達したその時に、そのプレイヤーの勝ちです。"
       "反乱で失った土地は数から減ります。すべての土地に持ち主がいて反乱も起こらないとき、"
       "または誰も土地を持たなくなったときは、「勝者なし」で終わります。"),
    N_("「ＲＥＰＬＡＹ ？」でＹＥＳなら人数の質問からもう一度、ＮＯならタイトル画面に戻ります。"),
    kHelpComputer,
    N_("隣の土地が安い頂点を拠点にします。土地が少ないときや、誰かが勝利条件まであと2つ以内のときは、"
       "買えるいちばん安い土地を買います。それ以外は隣接するいちばん高い土地だけを買い、"
       "資産が足りなければ買わずにためます。"),
};

}  // namespace

const HelpText& hexWarHelp() {
    static const HelpText help{N_("六 角 大 戦"), kRed, kParagraphs};
    return help;
}

}  // namespace tessaro
