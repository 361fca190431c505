// Pixels of the main view as the window and qvn-cli render draw it.

#include "display/qt/view_render.h"
#include "platform/qt/encoded_file.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QMouseEvent>

#include "app/app_state.h"
#include "app/qt/quorv_view.h"
#include "display/summary_drawing.h"
#include "display/summary_figures.h"
#include "display/view_layout.h"
#include "model/graph_state.h"
#include "platform/scripted_ui.h"
#include "support/record_builder.h"
#include "support/temp_root.h"

namespace qv {
namespace {

MeasurementRecord Misaligned() {
    MeasurementRecord r = test::RecordBuilder()
                              .AllBlocks(test::Constant({6, -6}))
                              .Marker(130, "IRONING DIE 2")
                              .Build();
    // Replaces the means after Build: {3, 4} is 5 thou, over the alarm limit of 2, while the
    // plotted points stay at {6, -6}.
    r.BlockMean = {Alignment{3, 4}, Alignment{3, 4}, Alignment{0.5f, 0}, Alignment{0.5f, 0}};
    return r;
}

// Keeps only the addresses of both records, so they must outlive the input; a temporary passed
// here would leave it dangling.
ViewInput Shown(const MeasurementRecord& r0, const MeasurementRecord& r1) {
    ViewInput in;
    in.records = {&r0, &r1};
    in.nothingLoaded = false;
    return in;
}

QColor At(const QImage& image, Point p) {
    return image.pixelColor(p.x, p.y);
}

TEST(ViewRender, AnImageHasExactlyTheDrawingAreasSize) {
    // The second record stays empty, so only the first side has anything to draw.
    const MeasurementRecord r = Misaligned(), empty;
    GraphState state;
    const QImage image =
        RenderViewImage(Shown(r, empty), DrawAreaOfSize(1920, 1080), Settings{}, state);
    EXPECT_EQ(image.size(), QSize(1920, 1080));
}

// The plot has 15 pixels a thou, so 12 pixels each way is 1.1 thou from the centre, inside the 2
// thou disk, and 60 each way is 5.7 thou, outside it. Both samples lie to the lower left, because
// the record's points are drawn to the right of the centre and would cover the colour.
TEST(ViewRender, AlarmDisksAndFigureBoxesShowTheirColours) {
    const MeasurementRecord r = Misaligned(), empty;
    GraphState state;
    const int W = 1277, H = 843;
    const QImage image = RenderViewImage(Shown(r, empty), DrawAreaOfSize(W, H), Settings{}, state);
    const ViewLayout l = PrimaryLayout(W, H);
    const RoundPlot& forward = l.plots[kForwardPart];
    // Inside the alarm disk (2 of 10 thou) and outside it on the plot's disk.
    EXPECT_EQ(At(image, {forward.cx - 12, forward.cy + 12}), QColor(0, 255, 0));
    EXPECT_EQ(At(image, {forward.cx - 60, forward.cy + 60}), QColor(0, 255, 255));
    const auto places = SummaryPlaces(W, H, 0);
    const Rect toolpack = places[kToolpackBox].box;  // 5 thou, above 2
    // Three pixels in from the corner clears the outline, which has its own colour.
    EXPECT_EQ(At(image, {toolpack.left + 3, toolpack.top + 3}), QColor(255, 0, 0));
    const Rect shift = places[kShiftBox].box;  // no shift
    EXPECT_EQ(At(image, {shift.left + 3, shift.top + 3}), QColor(0, 255, 0));
    EXPECT_EQ(At(image, {shift.left, shift.top + 3}), QColor(0, 0, 180));  // its outline
}

TEST(ViewRender, ThePrintedPageGoesToAPdf) {
    test::TempRoot root;
    const MeasurementRecord r = Misaligned(), empty;
    GraphState state;
    const auto path = root.Dir() / "view.pdf";
    ASSERT_EQ(
        WriteViewPdf(path.string(), Shown(r, empty), DrawAreaOfSize(1277, 843), Settings{}, state),
        "");
    // Only read after the ASSERT above: file_size throws when the file does not exist.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // Empty data counts as a failure and must not leave an empty file behind.
    EXPECT_FALSE(WriteEncodedFile(root.Dir() / "none.pdf", QByteArray()));
    EXPECT_FALSE(std::filesystem::exists(root.Dir() / "none.pdf"));
}

TEST(QuorvView, EmptyViewPaintsTheEmptyColourAndAsksForTheStartupBoxOnce) {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state(root.MakePaths(), clock, ui);
    CQuorvView view(state);
    view.resize(640, 400);
    int asked = 0;
    QObject::connect(&view, &CQuorvView::StartupInfoDue, [&] { ++asked; });
    const QImage first = view.grab().toImage();
    EXPECT_EQ(first.pixelColor(100, 100), QColor(236, 234, 214));
    // The second paint is what could ask again; events are then processed so that a queued signal
    // is counted as well.
    view.Redraw();
    view.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
}

TEST(QuorvView, AMarkerLineShowsItsTextUnderTheMouse) {
    test::TempRoot root;
    VirtualClock clock;
    ScriptedUi ui;
    AppState state(root.MakePaths(), clock, ui);
    state.settings.ShowMarkers = 1;
    // The drawing area matches the widget's size below, so marker positions and mouse positions
    // share the same pixels.
    state.geometry = ScreenGeometry{1024, 764, 1021, 686};
    state.document.records[0] = Misaligned();
    state.document.state.NothingLoaded = false;
    CQuorvView view(state);
    view.resize(1021, 686);
    // Painting fills drawnMarkers, so this grab has to come before the list is read and before the
    // mouse moves.
    view.grab();
    ASSERT_EQ(state.graphs.drawnMarkers.size(), 1u);
    // A copy, because later grabs paint again and may rebuild the list.
    const DrawnMarker m = state.graphs.drawnMarkers[0];
    // One pixel beside the line, within the two allowed, and halfway down the first row, well away
    // from its edges.
    const QPoint on(m.x + 1, (m.rowTop[0] + m.rowBottom[0]) / 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(on), QPointF(view.mapToGlobal(on)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    // Inside the box, 20 below the mouse and 18 high, in the grab's own pixels.
    const auto inBox = [&](const QImage& image) {
        // A grab is in device pixels while the mouse is in widget units, so on a scaled screen the
        // position must be multiplied by the ratio. 35 below the mouse falls between the box's top
        // at 20 and its bottom at 38.
        const qreal r = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>((on.x() + 2) * r),
                                static_cast<int>((on.y() + 35) * r));
    };
    EXPECT_EQ(inBox(view.grab().toImage()), QColor(255, 255, 200));
    // Far from any marker line, so the box must go; the same pixel is then read again.
    QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), QPointF(view.mapToGlobal(QPoint(5, 5))),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &away);
    EXPECT_NE(inBox(view.grab().toImage()), QColor(255, 255, 200));
}

}  // namespace
}  // namespace qv
