#pragma once
// Finds a command block torn by a crash at the end of a base file. An append is pushed to the disk
// before its commit returns, but a crash in the middle of one may leave the start of a "CMD" block
// after the last whole block, or an append whose first bytes, written last, are still zero (a
// commit of several blocks); the file reads as it was before that commit once the tail is cut.

#include <QtCore/QByteArrayView>

#include <cstdint>

namespace zv {

// The length of AContenu without a torn command block or an unfinished append at its end:
// AContenu.size() when the file ends on a whole block, when it is not a base file of the current layout, or when anything
// before its command blocks is damaged (the reader reports those).
int64_t LongueurSansCommandeTronquee(QByteArrayView AContenu);

} // namespace zv
