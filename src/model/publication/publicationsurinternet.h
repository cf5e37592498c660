#pragma once
// The settings of the web publication: a tree of named nodes, categories inside and typed values
// kept as text at the leaves. A node is addressed by its parent's Ident, its name and its index.

#include "model/publication/httpchaine.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

struct TypePublicationSurInternet {
    uint32_t Ident = 0;
    uint32_t IdentPere = 0;
    QString Nom;
    TypeHttpVariable TypeVariable = TypeHttpVariable::TypeHttpCategorie;
    uint32_t Indice = 0;
    QString Valeur;
    QString ValeurParDefaut;
    bool Publie = false;
    bool Modifie = false;
};
ZV_ARTICLE(TypePublicationSurInternet, ZV_CHAMP(Ident), ZV_CHAMP(IdentPere), ZV_CHAMP(Nom), ZV_CHAMP(TypeVariable),
           ZV_CHAMP(Indice), ZV_CHAMP(Valeur), ZV_CHAMP(ValeurParDefaut), ZV_CHAMP(Publie), ZV_CHAMP(Modifie))

class TXiPublicationSurInternet : public TXiClientServeur<TypePublicationSurInternet> {
    ZV_CLASSE(TXiPublicationSurInternet, TXiClientServeur<TypePublicationSurInternet>)
public:
    TXiPublicationSurInternet();
    void DeclarerReferences() override;

    // The node (AIdentPere, ANom, AIndice) through the index; with an empty name and index 0, the
    // node whose Ident is AIdentPere. 0 when none.
    uint32_t NumeroDeNoeud(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
    // The Ident of that node when it is a category; 0 otherwise.
    uint32_t IdentDeCategorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
    // The node's value when it is of kind AType; empty otherwise.
    QString ValeurDeVariable(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const;
    QString ValeurChaine(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const {
        return ValeurDeVariable(TypeHttpVariable::TypeHttpString, AIdentPere, ANom, AIndice);
    }
    uint32_t ValeurCardinal(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const {
        return THttpChaine::StringToCardinal(ValeurDeVariable(TypeHttpVariable::TypeHttpCardinal, AIdentPere, ANom, AIndice));
    }
    // The space of that index (taken modulo 128).
    uint32_t IdentEspace(uint8_t AIndiceEspace) const {
        return IdentDeCategorie(0, QStringLiteral("Espace"), AIndiceEspace % 128);
    }
    uint32_t LongueurMotDePasse() const { return ValeurCardinal(IdentEspace(0), QStringLiteral("LongueurMotDePasse"), 0); }
    uint32_t NumeroGenreRecherche(uint8_t AIndiceEspace) const {
        return ValeurCardinal(IdentEspace(AIndiceEspace), QStringLiteral("NumeroGenreRecherche"), 0);
    }
    uint32_t NumeroGenreRechercheEspace0() const { return NumeroGenreRecherche(0); }
    uint32_t NumeroGenreRechercheEspace1() const { return NumeroGenreRecherche(1); }
    // The children of node ANumero in table order; empty when it does not exist.
    TCardinalDynArray EnfantsDeNoeud(uint32_t ANumero) const;

private:
    TIndexComparaison_* FIndexNoeud;
};

} // namespace zv
