#pragma once
// The labels of promotions and rooms that files before 11 kept in tables of their own: read only,
// each label becomes the long label of its resource and the row is dropped.

#include "model/resources/ressources.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetLibelleClasse {
    uint32_t Ident = 0;
    uint32_t IdentClasse = 0;
    QString NomComplet;
};
ZV_ARTICLE(TypeNetLibelleClasse, ZV_CHAMP(Ident), ZV_CHAMP(IdentClasse), ZV_CHAMP(NomComplet))

struct TypeNetLibelleSalle {
    uint32_t Ident = 0;
    uint32_t IdentSalle = 0;
    QString NomComplet;
};
ZV_ARTICLE(TypeNetLibelleSalle, ZV_CHAMP(Ident), ZV_CHAMP(IdentSalle), ZV_CHAMP(NomComplet))

// A table without in-memory table: its rows are read and converted one by one, and none is kept.
template <class TNet>
class TNetLibelleRessource : public TNetXiZVTypeAncien<TNet, TNet> {
public:
    using TNetXiZVTypeAncien<TNet, TNet>::TNetXiZVTypeAncien;

    void LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;

protected:
    // Moves the label into the resource; AErreur receives the abandon of the row, after the
    // conversion error of a resource that does not exist.
    void NetVersArticle(const TNet& AArticleNet, TNet&, bool, Ref<IErreur>& AErreur) override;

private:
    int32_t FNombreLignes = 0;
};

class TNetLibelleClasse : public TNetLibelleRessource<TypeNetLibelleClasse> {
    ZV_CLASSE(TNetLibelleClasse, TNetXiZV)
public:
    using TNetLibelleRessource::TNetLibelleRessource;
};

class TNetLibelleSalle : public TNetLibelleRessource<TypeNetLibelleSalle> {
    ZV_CLASSE(TNetLibelleSalle, TNetXiZV)
public:
    using TNetLibelleRessource::TNetLibelleRessource;
};

// Registers "LIBELLECLASSE" and "LIBELLESALLE" while a file older than 11.0.0 is read.
void InstancierNetLibellesRessources(TNetBase* ABase);

} // namespace zv
