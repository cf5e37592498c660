#pragma once
// A shared library loaded at run time through the system's loader (dlopen), for the libraries the
// program finds beside itself. The library is unloaded when the object goes.
//
//     TBibliothequeDynamique bibliotheque;
//     if (bibliotheque.Charger(chemin))
//         if (auto* f = reinterpret_cast<TypeFonction>(bibliotheque.Symbole("Nom")))
//             f(...);

#include <QtCore/QString>

namespace zv {

class TBibliothequeDynamique {
public:
    TBibliothequeDynamique() = default;
    ~TBibliothequeDynamique() { Decharger(); }
    TBibliothequeDynamique(const TBibliothequeDynamique&) = delete;
    TBibliothequeDynamique& operator=(const TBibliothequeDynamique&) = delete;

    // Loads the library of the path AChemin, resolving every symbol now; a name without folder is
    // refused, so that the loader never searches its own paths. False, with the loader's message
    // in Erreur, when it cannot be loaded. A library already loaded here is unloaded first.
    bool Charger(const QString& AChemin);
    // The address of the exported symbol ANom, null when the library lacks it or none is loaded.
    void* Symbole(const char* ANom) const;
    void Decharger();
    bool EstChargee() const noexcept { return FModule != nullptr; }
    const QString& Erreur() const noexcept { return FErreur; }

    // The suffix of the system's shared libraries (".so").
    static QString Suffixe();

private:
    void* FModule = nullptr;
    QString FErreur;
};

} // namespace zv
