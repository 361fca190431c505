/*
 * Supplies the main toolbar as constant data: one table gives the button order, another the
 * pictures as rows of letters, and a switch turns a letter into a colour. The command id joins the
 * first two, since an id from ToolbarButtons is the key that ToolbarPicture searches by. The
 * letters of the rows found that way are what PictureColor accepts, and it gives no colour where a
 * pixel is to be left alone. No function changes any state, so they can be called in any order.
 */
#include "model/toolbar.h"

#include "model/commands.h"

namespace qv {

namespace {

// The separator id occurs several times and has no picture, so an index into this table is not a
// button number: kCmdComments is the fifth entry but the fourth button. A new command needs an
// entry here and, to have an image, one in kPictures under the same id.
constexpr int kButtons[] = {
    kCmdOpenDummy,
    kCmdLeftOpen,
    kCmdRightOpen,
    kCmdSeparator,
    kCmdComments,
    kCmdSave,
    kCmdPrint,
    kCmdSeparator,
    kCmdDynamicMeasurement,
    kCmdSeparator,
    kCmdStaticMeasurement,
    kCmdSeparator,
    kCmdToggleDisplay,
    kCmdSeparator,
    kCmdFirst5,
    kCmdLast5,
    kCmdFirstAndLast5,
    kCmdSeparator,
    kCmdForwardStroke,
    kCmdDoming,
    kCmdReturnStroke,
    kCmdSeparator,
    kCmdExpertSystem,
};

using Picture = std::string_view[kToolbarPictureHeight];

// Ties a command to its image. Entries are found by id and not by position, so the order of
// kPictures need not follow kButtons, and moving a button there leaves its picture untouched.
struct ButtonPicture {
    // The search key. It must be unique within kPictures, because the lookup stops at the first
    // match and a second entry with the same id would never be reached.
    int command;
    // Views of string literals, so the letters are not copied and stay valid for the whole run.
    // The array length is part of the type: a sixteenth row would not compile, while a row left
    // out becomes an empty view at the end. The length of a row is not part of the type, so each
    // literal has to be written with exactly 16 letters.
    Picture rows;
};

// k black, G dark grey, g light grey, K near black, w white, y yellow,
// Y olive, r red, b blue, B navy, n green, c cyan, C teal.
constexpr ButtonPicture kPictures[] = {
    // An open folder.
    {kCmdOpenDummy,
     {
         "................",
         "................",
         "..........kkk...",
         ".........k...k.k",
         "..............kk",
         ".kkk.........kkk",
         "kyyykkkkkkk.....",
         "kywywywywyk.....",
         "kwywywykkkkkkkkk",
         "kywywykYYYYYYYYk",
         "kwywykYYYYYYYYk.",
         "kywkYYYYYYYYYk..",
         "kwkYYYYYYYYYk...",
         "kkkkkkkkkkkk....",
         "................",
     }},
    // A window of two halves, the file going into the left one.
    {kCmdLeftOpen,
     {
         "................",
         "kkkkkkkkkkkkkkkk",
         "kBBBBBBBBBBBBBBk",
         "kkkkkkkkkkkkkkkk",
         "kwwwwwwwkwwwwwwk",
         "kwwwwwwwkwwwwwwk",
         "kwwkkwwwkwwwwwwk",
         "kwkyykkwkwwwwwwk",
         "kwkyyykwkwwwwwwk",
         "kwkyyykwkwwwwwwk",
         "kwkkkkkwkwwwwwwk",
         "kwwwwwwwkwwwwwwk",
         "kwwwwwwwkwwwwwwk",
         "kkkkkkkkkkkkkkkk",
         "................",
     }},
    // The same, into the right half.
    {kCmdRightOpen,
     {
         "................",
         "kkkkkkkkkkkkkkkk",
         "kBBBBBBBBBBBBBBk",
         "kkkkkkkkkkkkkkkk",
         "kwwwwwwkwwwwwwwk",
         "kwwwwwwkwwwwwwwk",
         "kwwwwwwkwwkkwwwk",
         "kwwwwwwkwkyykkwk",
         "kwwwwwwkwkyyykwk",
         "kwwwwwwkwkyyykwk",
         "kwwwwwwkwkkkkkwk",
         "kwwwwwwkwwwwwwwk",
         "kwwwwwwkwwwwwwwk",
         "kkkkkkkkkkkkkkkk",
         "................",
     }},
    // A written page and a pencil.
    {kCmdComments,
     {
         "................",
         ".kkkkkkkkkk.....",
         ".kwwwwwwwwk...k.",
         ".kwwwwwwwwk...rk",
         ".kwBBBBBBwk..kyY",
         ".kwwwwwwwwk.kyYk",
         ".kwBBBBBBwkkyYk.",
         ".kwwwwwwwwkyYk..",
         ".kwBBBBBBkyYk...",
         ".kwwwwwwkyYk....",
         ".kwBBBBkyYk.....",
         ".kwwwwkyYkk.....",
         ".kwwwkyYkwk.....",
         ".kkkkkkkkkk.....",
         "................",
     }},
    // A floppy disk.
    {kCmdSave,
     {
         "................",
         ".kkkkkkkkkkkkkk.",
         ".kCkwwwwwwwwkCk.",
         ".kCkwwwwwwwwkkk.",
         ".kCkwwwwwwwwkCk.",
         ".kCkwwwwwwwwkCk.",
         ".kCCkkkkkkkkCCk.",
         ".kCCCCCCCCCCCCk.",
         ".kCCkkkkkkkkkCk.",
         ".kCCkggkkkkkkCk.",
         ".kCCkggkkkkkkCk.",
         ".kCCkggkkkkkkCk.",
         "..kkkkkkkkkkkkk.",
         "................",
         "................",
     }},
    // A printer.
    {kCmdPrint,
     {
         "................",
         "....kkkkkkkkk...",
         "...kwwwwwwwwk...",
         "..kwkkkkkkwk....",
         ".kwwwwwwwwk.....",
         "kkkkkkkkkkkkkkk.",
         "kwwwwwwwwwwwwwk.",
         "kgggggggggggggkk",
         "kggggggggggnngkk",
         "kgggggggggggggkk",
         "kkkkkkkkkkkkkkkk",
         ".kgggggggggggggk",
         "..kkkkkkkkkkkkkk",
         "................",
         "................",
     }},
    // A live trace on a screen.
    {kCmdDynamicMeasurement,
     {
         "................",
         "kkkkkkkkkkkkkkkk",
         "kKKKKKKKKKKKKKKk",
         "kKKcccKKKKKKKKKk",
         "kKKcKccKKKKKKKck",
         "kKccKKcKKKKKKcck",
         "kKcKKKccKKKKKcKk",
         "kccCCCCcCCCCccCk",
         "kKKKKKKccKKKcKKk",
         "kKKKKKKKcKKccKKk",
         "kKKKKKKKccKcKKKk",
         "kKKKKKKKKcccKKKk",
         "kKKKKKKKKKKKKKKk",
         "kkkkkkkkkkkkkkkk",
         "................",
     }},
    // The gauge ring and its four sensors.
    {kCmdStaticMeasurement,
     {
         ".......rr.......",
         ".......rr.......",
         ".....kkkkkk.....",
         "....k......k....",
         "...k........k...",
         "..k....G.....k..",
         "rrk....bb....krr",
         "rrk...GbbG...krr",
         "..k....bb....k..",
         "..k....G.....k..",
         "...k........k...",
         "....k......k....",
         ".....kkkkkk.....",
         ".......rr.......",
         ".......rr.......",
     }},
    // One pane and two panes, arrows between.
    {kCmdToggleDisplay,
     {
         "................",
         "kkkkkkk.........",
         "kwwwwwk...b.....",
         "kwwwwwk....b....",
         "kwwwwwkbbbbbb...",
         "kwwwwwk....b....",
         "kwwwwwk...b.....",
         "kkkkkkk..kkkkkkk",
         ".....b...kwwkwwk",
         "....b....kwwkwwk",
         "...bbbbbbkwwkwwk",
         "....b....kwwkwwk",
         ".....b...kwwkwwk",
         ".........kkkkkkk",
         "................",
     }},
    // "F5" in the colour of the first strokes.
    {kCmdFirst5,
     {
         "................",
         "................",
         "................",
         "................",
         ".rrrrrr..rrrrrr.",
         ".rr......rr.....",
         ".rr......rrrrr..",
         ".rrrrr.......rr.",
         ".rr..........rr.",
         ".rr......rr..rr.",
         ".rr.......rrrr..",
         "................",
         "................",
         "................",
         "................",
     }},
    // "L5" in the colour of the last strokes.
    {kCmdLast5,
     {
         "................",
         "................",
         "................",
         "................",
         ".bb......bbbbbb.",
         ".bb......bb.....",
         ".bb......bbbbb..",
         ".bb..........bb.",
         ".bb..........bb.",
         ".bb......bb..bb.",
         ".bbbbbb...bbbb..",
         "................",
         "................",
         "................",
         "................",
     }},
    // "FL" in both colours.
    {kCmdFirstAndLast5,
     {
         "................",
         "................",
         "................",
         "................",
         ".rrrrrr..bb.....",
         ".rr......bb.....",
         ".rr......bb.....",
         ".rrrrr...bb.....",
         ".rr......bb.....",
         ".rr......bb.....",
         ".rr......bbbbbb.",
         "................",
         "................",
         "................",
         "................",
     }},
    // An arrow forward.
    {kCmdForwardStroke,
     {
         "................",
         "................",
         ".........n......",
         ".........nn.....",
         ".........nnn....",
         ".........nnnn...",
         ".nnnnnnnnnnnnn..",
         ".nnnnnnnnnnnnnn.",
         ".nnnnnnnnnnnnn..",
         ".........nnnn...",
         ".........nnn....",
         ".........nn.....",
         ".........n......",
         "................",
         "................",
     }},
    // An arrow into the dome.
    {kCmdDoming,
     {
         "................",
         ".........kkk....",
         ".........kGkk...",
         "....n....kGGGk..",
         "....nn...kGGGGk.",
         "....nnn..kGGGGk.",
         "nnnnnnnn.kGGGGk.",
         "nnnnnnnn.kGGGGGk",
         "nnnnnnnn.kGGGGk.",
         "....nnn..kGGGGk.",
         "....nn...kGGGGk.",
         "....n....kGGGk..",
         ".........kGkk...",
         ".........kkk....",
         "................",
     }},
    // An arrow back.
    {kCmdReturnStroke,
     {
         "................",
         "................",
         "......n.........",
         ".....nn.........",
         "....nnn.........",
         "...nnnn.........",
         "..nnnnnnnnnnnnn.",
         ".nnnnnnnnnnnnnn.",
         "..nnnnnnnnnnnnn.",
         "...nnnn.........",
         "....nnn.........",
         ".....nn.........",
         "......n.........",
         "................",
         "................",
     }},
    // A light bulb: advice.
    {kCmdExpertSystem,
     {
         "......kkkk......",
         "....kkyyyykk....",
         "...kyywwyyyyk...",
         "..kyywyyyyyyyk..",
         "..kyywyyyyyyyk..",
         "..kyyyyyyyyyyk..",
         "..kyyyyyyyyyyk..",
         "...kyyyyyyyyk...",
         "....kyyyyyyk....",
         ".....kyyyyk.....",
         ".....kggggk.....",
         ".....kGGGGk.....",
         ".....kggggk.....",
         "......kGGk......",
         ".......kk.......",
     }},
};

}  // namespace

std::span<const int> ToolbarButtons() {
    // The array converts to a span that carries its own length, separators included. It refers to
    // static storage, so a caller may keep it for as long as it likes and has nothing to free.
    return kButtons;
}

// Gives a view of the table's own rows, top row first, so row y and column x of the image are
// result[y][x].
std::span<const std::string_view> ToolbarPicture(int command) {
    // The loop variable has to be a reference: a copy of the entry would end with the loop, and
    // the returned span would point into it.
    for (const auto& p : kPictures)
        if (p.command == command) return p.rows;
    // Reached for a separator as well as for an id that has no picture. The span then has size 0,
    // so a caller must test for that before indexing a row.
    return {};
}

// Letters are matched by exact case. The capital is the darker shade for g, y, b and c, but the
// lighter one for k. The optional keeps black, whose three parts are all 0, apart from having no
// colour at all.
std::optional<Color> PictureColor(char letter) {
    switch (letter) {
        // Black is a painted pixel, used for outlines such as the folder's, and must not be
        // treated as transparent.
        case 'k':
            return Rgb(0, 0, 0);
        // Shades the dome in the kCmdDoming picture, half way up the 0 to 255 scale.
        case 'G':
            return Rgb(128, 128, 128);
        // Fills the printer's body. Green has to use another letter because this one is taken.
        case 'g':
            return Rgb(192, 192, 192);
        // Slightly lighter than 'k', so the dark screen of the kCmdDynamicMeasurement picture
        // still stands apart from its black frame.
        case 'K':
            return Rgb(32, 32, 32);
        // Paper and empty window panes are painted with this, so they stay white whatever the
        // button face looks like.
        case 'w':
            return Rgb(255, 255, 255);
        case 'y':
            return Rgb(255, 255, 0);
        // The shaded partner of 'y': the folder's front flap uses it against the bright inside.
        case 'Y':
            return Rgb(128, 128, 0);
        // Marks the first strokes in the "F5" and "FL" pictures, so changing it alters both
        // together.
        case 'r':
            return Rgb(255, 0, 0);
        // Marks the last strokes in "L5" and "FL", and also draws the arrows of the
        // kCmdToggleDisplay picture.
        case 'b':
            return Rgb(0, 0, 255);
        // Draws the title bars of the two window pictures and the lines of writing on the page.
        case 'B':
            return Rgb(0, 0, 128);
        // Stroke arrows use this. It stops at 160 instead of 255, which makes it darker than full
        // green.
        case 'n':
            return Rgb(0, 160, 0);
        // The bright trace of the kCmdDynamicMeasurement picture; its level line uses the darker
        // 'C', so the two can be told apart where they meet.
        case 'c':
            return Rgb(0, 255, 255);
        case 'C':
            return Rgb(0, 128, 128);
        // Catches '.' and also any letter outside the palette, so a mistyped letter shows as a
        // hole in the picture and not as an error.
        default:
            return std::nullopt;
    }
}

}  // namespace qv
