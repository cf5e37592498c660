#pragma once
// The queries on students, their courses, staff, guardians and photos.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "records/database/requetesxi.h"

namespace zv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesEleves;
class TRequetesRessources;
class TXiAuthentifiant;
class TXiCopieUtilisateur;
class TXiCours;
class TXiEleve;
class TXiFichierExterne;
class TXiPartition;
class TXiPersonnel;
class TXiRelationCours;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePartition;
class TXiRessource;

class TRequetesEleves : public TRequetesXi {
    ZV_CLASSE(TRequetesEleves, TRequetesXi)
public:
    TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps, TRequetesClasses* ARequetesClasses,
                    TRequetesRessources* ARequetesRessources,
                    TXiRelationRessourcePartition* AXiRelationRessourcePartition, TXiPartition* AXiPartition,
                    TXiAuthentifiant* AXiAuthentifiant, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                    TXiRessource* AXiRessource);

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiPartition* XiPartition() const noexcept { return FXiPartition; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiEleve* FXiEleve;
    TParametresTemps* FParametresTemps;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiPartition* FXiPartition;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRessource* FXiRessource;
};

class TRequetesElevesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesElevesCours, TRequetesXi)
public:
    TRequetesElevesCours(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                         TRequetesRessources* ARequetesRessources, TRequetesEleves* ARequetesEleves,
                         TRequetesCours* ARequetesCours, TXiCours* AXiCours, TXiRelationCours* AXiRelationCours,
                         TXiRelationRessourceEleve* AXiRelationRessourceEleve);

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }

private:
    TXiEleve* FXiEleve;
    TParametresTemps* FParametresTemps;
    TRequetesRessources* FRequetesRessources;
    TRequetesEleves* FRequetesEleves;
    TRequetesCours* FRequetesCours;
    TXiCours* FXiCours;
    TXiRelationCours* FXiRelationCours;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
};

class TRequetesPersonnel : public TRequetesXi {
    ZV_CLASSE(TRequetesPersonnel, TRequetesXi)
public:
    TRequetesPersonnel(TXiPersonnel* AXiPersonnel, TXiCopieUtilisateur* AXiCopieUtilisateur,
                       TXiAuthentifiant* AXiAuthentifiant);

    TXiPersonnel* XiPersonnel() const noexcept { return FXiPersonnel; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }

private:
    TXiPersonnel* FXiPersonnel;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiAuthentifiant* FXiAuthentifiant;
};

class TRequetesResponsable : public TRequetesXi {
    ZV_CLASSE(TRequetesResponsable, TRequetesXi)
public:
    explicit TRequetesResponsable(TXiAuthentifiant* AXiAuthentifiant);

    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }

private:
    TXiAuthentifiant* FXiAuthentifiant;
};

class TRequetesPhoto : public TRequetesXi {
    ZV_CLASSE(TRequetesPhoto, TRequetesXi)
public:
    TRequetesPhoto(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource, TXiEleve* AXiEleve);

    TXiFichierExterne* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }

private:
    TXiFichierExterne* FXiFichierExterne;
    TXiRessource* FXiRessource;
    TXiEleve* FXiEleve;
};

} // namespace zv
