#pragma once
// Teaching programmes: a teacher's named, ordered lists of content items, each covering a number of
// lessons, with documents and web addresses attached; a programme is attached to teaching
// services (a subject taught with a set of resources). Attached documents are external files of
// the base, kept in a folder of their owning teacher.

#include "foundation/containers/ensemble.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiFichierExterne;
class TXiMatiere;
class TXiRessource;

struct TypeProgramme {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t NoRessource = 0; // the teacher who owns it
};
ZV_ARTICLE(TypeProgramme, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NoRessource))

struct TypeProgrammeContenu {
    uint32_t Ident = 0;
    uint32_t NoProgramme = 0;
    QString Nom; // may be empty
    QString Description;
    int32_t Delai = 0; // -1: none
    int32_t NbSeance = 0;
    int32_t NoOrdre = 0;
};
ZV_ARTICLE(TypeProgrammeContenu, ZV_CHAMP(Ident), ZV_CHAMP(NoProgramme), ZV_CHAMP(Nom), ZV_CHAMP(Description),
           ZV_CHAMP(Delai), ZV_CHAMP(NbSeance), ZV_CHAMP(NoOrdre))

struct TypeRelationProgrammeRessource {
    uint32_t Ident = 0;
    uint32_t NumeroProgramme = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroRessource = 0;
    uint32_t IdentRPR = 0; // the attachment: every row of one attachment carries the same value
};
ZV_ARTICLE(TypeRelationProgrammeRessource, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProgramme), ZV_CHAMP(NumeroMatiere),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(IdentRPR))

struct TypeDocumentJoint {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroFichierExterne = 0;
    QString PathOriginalSurClient;
};
ZV_ARTICLE(TypeDocumentJoint, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroFichierExterne),
           ZV_CHAMP(PathOriginalSurClient))

struct TypeRelationDocumentJoint {
    uint32_t Ident = 0;
    uint32_t NumeroProgrammeContenu = 0;
    uint32_t NumeroDocumentJoint = 0;
};
ZV_ARTICLE(TypeRelationDocumentJoint, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProgrammeContenu),
           ZV_CHAMP(NumeroDocumentJoint))

struct TypeURL {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeURL, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeRelationURLProgrammeContenu {
    uint32_t Ident = 0;
    uint32_t NumeroProgrammeContenu = 0;
    uint32_t NumeroURL = 0;
};
ZV_ARTICLE(TypeRelationURLProgrammeContenu, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProgrammeContenu), ZV_CHAMP(NumeroURL))

// The relative path "<AIdent>\<ANomFichier>" of a document kept in the folder of its owner (a
// teacher, an internship) among the external files of kind AGenre. The file name must stay in that
// folder: an empty or absolute name, or one whose ".." or links lead out of it, raises "Chemin de
// fichier externe refusé : %s". AFichiers, when it knows the kind's folder, also checks the links.
QString CheminDocumentDansDossier(TXiFichierExterne* AFichiers, uint32_t AGenre, uint32_t AIdent,
                                  const QString& ANomFichier);

class TXiProgramme : public TXiClientServeur<TypeProgramme> {
    ZV_CLASSE(TXiProgramme, TXiClientServeur<TypeProgramme>)
public:
    explicit TXiProgramme(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    uint32_t ProgrammeDeRessourceEtNom(uint32_t ARessource, const QString& ANom) const;
    // In name order.
    TCardinalDynArray ProgrammesDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessourceNom, &TypeProgramme::NoRessource, ARessource);
    }
    QString NomDeProgramme(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeProgramme::Nom); }
    uint32_t RessourceDeProgramme(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeProgramme::NoRessource);
    }

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessourceNom;
};

class TXiProgrammeContenu : public TXiClientServeur<TypeProgrammeContenu> {
    ZV_CLASSE(TXiProgrammeContenu, TXiClientServeur<TypeProgrammeContenu>)
public:
    explicit TXiProgrammeContenu(TXiProgramme* AXiProgramme);
    void DeclarerReferences() override;

    // Whether the item is in the unique index (programme, name): named items only, so two named
    // items of one programme cannot share a name while unnamed ones are free.
    virtual bool ContenuEstNomme(const TypeProgrammeContenu& AContenu) const { return !AContenu.Nom.isEmpty(); }

    // In position order.
    TCardinalDynArray ContenusDeProgramme(uint32_t AProgramme) const {
        return NumerosDeCle(FIndexProgrammeOrdre, &TypeProgrammeContenu::NoProgramme, AProgramme);
    }
    int32_t NombreContenusDeProgramme(uint32_t AProgramme) const {
        return int32_t(ContenusDeProgramme(AProgramme).size());
    }
    uint32_t ContenuDeProgrammeEtOrdre(uint32_t AProgramme, int32_t AOrdre) const;
    QString NomDeContenu(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeProgrammeContenu::Nom); }
    QString DescriptionDeContenu(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeProgrammeContenu::Description);
    }
    int32_t OrdreDeContenu(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeProgrammeContenu::NoOrdre); }
    int32_t NbSeancesDeContenu(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeProgrammeContenu::NbSeance);
    }
    uint32_t ProgrammeDeContenu(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeProgrammeContenu::NoProgramme);
    }
    // -1 when absent.
    int32_t DelaiDeContenu(uint32_t ANumero) const;
    uint32_t RessourceDeContenu(uint32_t ANumero) const;
    int32_t NbSeancesDeProgramme(uint32_t AProgramme) const;
    // "s3 - s5": the lessons the item covers, counting those of the items placed before it.
    QString SeancesDeContenu(uint32_t ANumero) const;

    TXiProgramme* XiProgramme() const noexcept { return FXiProgramme; }

private:
    TXiProgramme* FXiProgramme;
    TIndexComparaison_* FIndexProgrammeNom;
    TIndexComparaison_* FIndexProgrammeOrdre;
};

class TXiRelationProgrammeRessource : public TXiClientServeur<TypeRelationProgrammeRessource> {
    ZV_CLASSE(TXiRelationProgrammeRessource, TXiClientServeur<TypeRelationProgrammeRessource>)
public:
    TXiRelationProgrammeRessource(TXiMatiere* AXiMatiere, TXiProgramme* AXiProgramme, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // By attachment number.
    TCardinalDynArray RelationsDeProgramme(uint32_t AProgramme) const {
        return NumerosDeCle(FIndexProgrammeRPR, &TypeRelationProgrammeRessource::NumeroProgramme, AProgramme);
    }
    TCardinalDynArray RelationsDeIdentRPR(uint32_t AIdentRPR) const {
        return NumerosDeCle(FIndexRPR, &TypeRelationProgrammeRessource::IdentRPR, AIdentRPR);
    }
    TCardinalDynArray RelationsProgrammeRessourceDeMatiere(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeRelationProgrammeRessource::NumeroMatiere, AMatiere);
    }
    TypeEnsembleCardinal ProgrammesDeMatiere(uint32_t AMatiere) const;
    int32_t NombreAttachementsDeProgramme(uint32_t AProgramme) const;

    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiProgramme* XiProgramme() const noexcept { return FXiProgramme; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiMatiere* FXiMatiere;
    TXiProgramme* FXiProgramme;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexProgrammeRPR;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexRPR;
};

class TXiDocumentJoint : public TXiClientServeur<TypeDocumentJoint> {
    ZV_CLASSE(TXiDocumentJoint, TXiClientServeur<TypeDocumentJoint>)
public:
    TXiDocumentJoint(TXiFichierExterne* AXiFichierExterne, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // "<Ident of the resource>\<file name>", the path of a teacher's document among the external
    // files. Raises EExceptionArticleInexistant for an absent resource, and refuses a name that
    // leaves the teacher's folder (CheminDocumentDansDossier).
    void CheminDocumentJoint(uint32_t ARessource, const QString& ANomFichier, QString& AChemin) const;
    TCardinalDynArray DocumentsDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessource, &TypeDocumentJoint::NumeroRessource, ARessource);
    }

    TXiFichierExterne* XiFichierExterne() const noexcept { return FXiFichierExterne; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiFichierExterne* FXiFichierExterne;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessource;
};

class TXiRelationDocumentJoint : public TXiClientServeur<TypeRelationDocumentJoint> {
    ZV_CLASSE(TXiRelationDocumentJoint, TXiClientServeur<TypeRelationDocumentJoint>)
public:
    TXiRelationDocumentJoint(TXiDocumentJoint* AXiDocument, TXiProgrammeContenu* AXiContenu);
    void DeclarerReferences() override;

    // The documents of each link of the item, in index order.
    TCardinalDynArray DocumentsDeContenu(uint32_t AContenu) const;

    TXiDocumentJoint* XiDocument() const noexcept { return FXiDocument; }
    TXiProgrammeContenu* XiContenu() const noexcept { return FXiContenu; }

private:
    TXiDocumentJoint* FXiDocument;
    TXiProgrammeContenu* FXiContenu;
    TIndexComparaison_* FIndexContenu;
};

class TXiURL : public TXiClientServeur<TypeURL> {
    ZV_CLASSE(TXiURL, TXiClientServeur<TypeURL>)
public:
    TXiURL() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}
    uint32_t URLDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeURL::Nom, ANom); }
    QString NomDeURL(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeURL::Nom); }

private:
    TIndexComparaison_* FIndexNom;
};

class TXiRelationURLProgrammeContenu : public TXiClientServeur<TypeRelationURLProgrammeContenu> {
    ZV_CLASSE(TXiRelationURLProgrammeContenu, TXiClientServeur<TypeRelationURLProgrammeContenu>)
public:
    TXiRelationURLProgrammeContenu(TXiProgrammeContenu* AXiContenu, TXiURL* AXiURL);
    void DeclarerReferences() override;

    uint32_t RelationURLDe(uint32_t AContenu, uint32_t AURL) const;
    TCardinalDynArray RelationsDeURL(uint32_t AURL) const {
        return NumerosDeCle(FIndexURL, &TypeRelationURLProgrammeContenu::NumeroURL, AURL);
    }
    // Ascending by address.
    TCardinalDynArray URLsDeContenu(uint32_t AContenu) const;
    TCardinalDynArray ContenusDeURL(uint32_t AURL) const;
    // The texts of URLsDeContenu joined by ", ".
    QString TexteURLsDeContenu(uint32_t AContenu) const;
    bool URLUtiliseeParRessource(uint32_t AURL, uint32_t ARessource) const;

    TXiProgrammeContenu* XiContenu() const noexcept { return FXiContenu; }
    TXiURL* XiURL() const noexcept { return FXiURL; }

private:
    TXiProgrammeContenu* FXiContenu;
    TXiURL* FXiURL;
    TIndexComparaison_* FIndexContenuURL;
    TIndexComparaison_* FIndexURL;
};

} // namespace zv
