#pragma once
// Finds a command block torn by a crash at the end of a base file. An append is pushed to the disk
// before its commit returns, but a crash in the middle of one may leave the start of a "CMD" block
// after the last whole block; the file reads as it was before that commit once the tail is cut.

#include <QtCore/QByteArrayView>

#include <cstdint>

namespace zv {

// The length of AContenu without a torn command block at its end: AContenu.size() when the file
// ends on a whole block, when it is not a base file of the current layout, or when anything
// before its command blocks is damaged (the reader reports those).
int64_t LongueurSansCommandeTronquee(QByteArrayView AContenu);

} // namespace zv
