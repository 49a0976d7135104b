#pragma once

#include "platform/report/Document.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Paints one page of a document. The painter's coordinates must already be
// report pixels (scale it by device pixels per report pixel); fonts are sized
// for the painter's device.
void paintPage(QPainter& painter, const Document& document, int page);

// Paints the pages from `first` to `last` (0-based, -1 for the last page) on a
// paged device (a QPrinter or a QPdfWriter), laying its page out as the
// document's paper. Returns false when the device could not be painted on.
bool paintDocument(const Document& document, QPagedPaintDevice& device, int first = 0,
                   int last = -1);

} // namespace report
