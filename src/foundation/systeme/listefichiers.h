#pragma once
// A list of named streams: files gathered in memory (or elsewhere) before they are written out or
// sent.

#include <QtCore/QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace zv {

class TStream;

struct TypeItemListeFichier {
    QString NomFichierComplet;
    TStream* Stream = nullptr;
    // The list owns Stream and frees it.
    bool Proprietaire = false;
};

class TListeFichiers {
public:
    TListeFichiers() = default;
    TListeFichiers(const TListeFichiers&) = delete;
    TListeFichiers& operator=(const TListeFichiers&) = delete;
    // Frees the stream of every item that owns it.
    ~TListeFichiers();

    // Answers the item's position. A stream handed over twice is freed once.
    std::size_t Add(const TypeItemListeFichier& AItem);
    std::size_t Count() const noexcept { return FItems.size(); }
    const TypeItemListeFichier& operator[](std::size_t AIndex) const { return FItems.at(AIndex); }
    // Removes every item, freeing the streams it owns.
    void Clear();

private:
    std::vector<TypeItemListeFichier> FItems;
    std::vector<std::unique_ptr<TStream>> FPossedes;
};

} // namespace zv
