#pragma once
// The stored form of a record: its fields in declaration order, each by its type, with no name,
// no tag, no padding and no length for the record as a whole. Built once per record type from the
// fields ZV_ARTICLE declares:
//
//   integers, characters, enumerations   their bytes in memory: an enumeration takes the size of its
//                                        underlying type, so a stored enumeration of up to 256
//                                        values is declared `: uint8_t`, a larger one `: uint16_t`,
//                                        one stored on 4 bytes `: int32_t`
//   bool                                 1 byte, 0 or 1 (any other byte read is a read failure)
//   Single, Double, TDateTime, Comp,
//   Currency                             4 or 8 bytes
//   Extended                             10 bytes (x87)
//   sets (TEnsemble)                     their bytes in memory: a set of 3 bytes takes 4
//   QString                              an Integer byte count, then the bytes in the formatter's
//                                        encoding
//   std::vector<T>                       an Integer count, then each element
//   static arrays                        each element in index order
//   nested records                       their fields, by these rules
//   the record "TypeQuantiteViolation"   the raw bytes of the whole record
//
// Consecutive fixed-size fields that lie next to each other in memory are moved as one block.
// Reading never trusts the stream: a count is checked against the bytes left before anything is
// allocated, and a short read raises EReadError "Erreur de lecture du flux".

#include "foundation/types/typeinfo.h"

#include <vector>

namespace zv {

class TBinaryFormatter;

class TCodecArticle {
public:
    // ATypeInfo: a record type declared with ZV_ARTICLE.
    explicit TCodecArticle(const TTypeInfo* ATypeInfo);
    ~TCodecArticle();
    TCodecArticle(const TCodecArticle&) = delete;
    TCodecArticle& operator=(const TCodecArticle&) = delete;

    void Ecrire(const void* AArticle, TBinaryFormatter& AFormateur) const;
    // Raises on a short or damaged read; AArticle may then hold part of the record read.
    void Lire(void* AArticle, TBinaryFormatter& AFormateur) const;

    // The record's size in memory.
    int32_t TailleMemoire() const noexcept { return FTaille; }
    // The fewest bytes a record takes in a stream.
    int64_t TailleMinimale() const noexcept { return FTailleMinimale; }

    struct TOperation;

private:
    std::vector<TOperation> FOperations;
    int32_t FTaille = 0;
    int64_t FTailleMinimale = 0;
};

} // namespace zv
