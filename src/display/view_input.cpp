/*
 * Gathers the view's input from a document, copying the view state but only pointing at the
 * records.
 */
#include "display/view_input.h"

#include "record/quorv_doc.h"

namespace qv {

ViewInput ViewInputOf(const CQuorvDoc& doc) {
    const DocumentState& s = doc.state;
    ViewInput in;
    // These point into doc, so the result must not outlive it.
    in.records = {&doc.records[0], &doc.records[1]};
    in.activeSide = s.ActiveSide;
    in.viewOption = s.ViewOption;
    in.splitScreen = s.SplitScreen != 0;
    in.splitPart = s.SplitPart;
    in.nothingLoaded = s.NothingLoaded;
    in.notSavedYet = s.NotSavedYet;
    in.fileTitle = s.FileTitle;
    in.additionalInfo = s.AdditionalInfo;
    return in;
}

}  // namespace qv
