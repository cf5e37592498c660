#pragma once
// The parts an archive of a base is made of: the base with its users folder, the folders of its
// associated files (photos, letter templates, attached documents, internship documents, sent
// letters) and the event journal. Each adds its files when building, writes its element into the
// archive's descriptor "ContenuArchive.xml", and extracts, tags or simulates its entries from the
// descriptor's "Emplacement" value when reading.

#include "foundation/xml/documentxml.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

namespace zv {

class TCompresseurAbZipper;
class TMVAbUnZipper;
class TMemoryStream;
class TStream;

enum class TypeParcoursExtraction : uint8_t {
    TPE_PourAnalyseCoherence, // the descriptor only
    TPE_PourExtraction,
    TPE_PourMiseTags,         // the entries of each part tagged, nothing extracted
    TPE_PourSimulation        // every file checked to be writable, nothing extracted
};

// The associated files an archive carries, bit values.
enum class TypeFichierAnnexeArchive : uint16_t {
    FAA_Photos = 1,
    FAA_LettresTypes = 2,
    FAA_CourriersArchives = 4,
    FAA_DocumentsJoints = 8,
    FAA_InternetCategorie = 16,
    FAA_JournalEvt = 32,
    FAA_FichierProfils = 64,
    FAA_QCM = 128,
    FAA_BaseEnMemoireDirecte = 256,
};
using TypeFichiersAnnexesArchives = uint16_t;
constexpr bool AFichierAnnexe(TypeFichiersAnnexesArchives AEnsemble, TypeFichierAnnexeArchive AFichier) noexcept {
    return (AEnsemble & static_cast<uint16_t>(AFichier)) != 0;
}
constexpr TypeFichiersAnnexesArchives KTousFichiersAnnexesArchives = 0x1FF;

// The destination of an extraction into memory.
inline const QString KDestinationStream = QStringLiteral("DESTINATIONSTREAM");

// The entry ANom of an archive with the base's name AAncienNom put as ANouveauNom where it stands
// for the base: the leading parts of the path that are AAncienNom (the base's folder of companion
// files), or, for a name at the root, the name without its extension when it is AAncienNom (the
// base file; the extension is kept). Compared ignoring case, as the entries are matched. Nothing
// else changes: a user, photo or other folder whose name holds the base's keeps its name.
QString RenommerEntreeBase(const QString& ANom, const QString& AAncienNom, const QString& ANouveauNom);

class TSimulateurExtraction {
public:
    // The file ANomFichier would be written to in ARepertoireDestination: its folder is created
    // ("Le répertoire d'extraction n'a pu être créé" when it cannot be), then the file is created
    // and deleted, or, when it exists, opened for writing and left as it was. A name that is
    // absolute, climbs with ".." or leaves the folder raises EExceptionZip.
    static void SimulerExtractionFichier(const QString& ARepertoireDestination, const QString& ANomFichier);
};

class TEmplacementAArchiver {
public:
    virtual ~TEmplacementAArchiver();
    TEmplacementAArchiver(const TEmplacementAArchiver&) = delete;
    TEmplacementAArchiver& operator=(const TEmplacementAArchiver&) = delete;

    // The name of the part's element in the descriptor.
    virtual QString GetNom() const = 0;
    virtual void Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) = 0;
    virtual void Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement);
    virtual void Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) = 0;
    // ANomFichier with the base's name AAncienNom put as ANouveauNom (RenommerEntreeBase).
    virtual QString RenommerFichier(const QString& ANomFichier, const QString& AAncienNom, const QString& ANouveauNom) const;
    virtual void ApresParcours(TypeParcoursExtraction AParcours);
    virtual void Initialiser(TCompresseurAbZipper& ACompresseur) = 0;
    virtual void AjouterALArchive(TCompresseurAbZipper& ACompresseur) = 0;
    virtual void AjouterAuDescriptif(TNoeudXml ARacine);

    void SetDestinationExtraction(const QString& ARepertoire) { FDestinationExtraction = ARepertoire; }
    const QString& DestinationExtraction() const noexcept { return FDestinationExtraction; }
    // A stream of the caller's, which the part then fills instead of one of its own.
    void SetStreamExtrait(TMemoryStream* AStream);
    // Empty and none unless the destination is KDestinationStream.
    const QString& GetNomFichierExtrait() const noexcept { return FNomFichierExtrait; }
    TMemoryStream* GetStreamExtrait() const noexcept { return FStreamExtrait; }

    // Visits every element at or under the part's element of ARacine that has an "Emplacement"
    // attribute, and extracts, tags or simulates with its value. An "Emplacement" that is absolute
    // or climbs with ".." raises EExceptionZip. Nothing for the analysis pass.
    void ExecuteExtraction(TMVAbUnZipper& AUnZipper, TNoeudXml ARacine, TypeParcoursExtraction AParcours);

protected:
    TEmplacementAArchiver();

    // The extraction step shared by the parts: the entries matching AEmplacement followed by each
    // filter are tagged, then extracted, simulated or taken into memory, renamed from AAncienTexte
    // to ANouveauNom when ANouveauNom is given.
    void EtapeExtraction(TMVAbUnZipper& AUnZipper, const QString& AEmplacement, const QString& ANouveauNom,
                         const QString& AAncienTexte, TypeParcoursExtraction AParcours, const QStringList& AFiltres);
    // Adds the element of the part with its "Emplacement".
    static void AjouterElement(TNoeudXml ARacine, const QString& ANom, const QString& AEmplacement);

    QString FDestinationExtraction;
    QString FNomFichierExtrait;

private:
    // Of the part when FGestionMemoire, of the caller otherwise.
    std::unique_ptr<TMemoryStream> FStreamPropre;
    TMemoryStream* FStreamExtrait = nullptr;
    bool FGestionMemoire = true;
};

// The base file and, with FAvecFichiersUtilisateurs, the files of its "UTILISATEURS" folder.
class TEmplacementAArchiver_Base : public TEmplacementAArchiver {
public:
    // For building: ANomBase is the base file's full name. With ABaseChargee, a base of the list
    // of open bases at ARang with that very file name is saved and archived from its open file.
    explicit TEmplacementAArchiver_Base(const QString& ANomBase, bool AAvecFichiersUtilisateurs = true,
                                        bool ABaseChargee = false, int32_t ARang = 0);
    // For extracting, under ANouveauNomBase when it is not empty.
    static std::unique_ptr<TEmplacementAArchiver_Base> CreateForExtractionAvecInfos(const QString& ANouveauNomBase);

    QString GetNom() const override { return QStringLiteral("Base"); }
    void Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Initialiser(TCompresseurAbZipper& ACompresseur) override;
    void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
    void AjouterAuDescriptif(TNoeudXml ARacine) override;

private:
    static QStringList Filtres();

    QString FNomBase;
    QString FNouveauNomBase;
    bool FAvecFichiersUtilisateurs = true;
    bool FBaseChargee = false;
    int32_t FRang = 0;
};

// The tree of the folder N/<sub-folder> beside the base N.
class TEmplacementAArchiver_FichierAssocie : public TEmplacementAArchiver {
public:
    void Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Initialiser(TCompresseurAbZipper& ACompresseur) override;
    void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
    void AjouterAuDescriptif(TNoeudXml ARacine) override;

    // The sub-folder of the base's files folder the part takes.
    virtual QString SousRepertoire() const = 0;
    bool ElementsDansArchive() const noexcept { return FElementsDansArchive; }

protected:
    // ANomBase: the base file's full name; for extracting, the destination folder joined with the
    // new base name without extension (empty to keep the archive's).
    TEmplacementAArchiver_FichierAssocie(const QString& ANomBase, bool APourExtraction);

private:
    void Traiter(TMVAbUnZipper& AUnZipper, const QString& AEmplacement, TypeParcoursExtraction AParcours);

    QString FRepertoireFichierDansZip;
    QString FRacineFichierAssocie;
    QString FNouveauNomBase;
    bool FElementsDansArchive = false;
};

class TEmplacementAArchiver_Photos : public TEmplacementAArchiver_FichierAssocie {
public:
    explicit TEmplacementAArchiver_Photos(const QString& ANomBase, bool APourExtraction = false)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, APourExtraction) {}
    QString GetNom() const override { return QStringLiteral("Photos"); }
    QString SousRepertoire() const override { return QStringLiteral("PHOTO"); }
};

class TEmplacementAArchiver_Courriers : public TEmplacementAArchiver_FichierAssocie {
public:
    explicit TEmplacementAArchiver_Courriers(const QString& ANomBase, bool APourExtraction = false)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, APourExtraction) {}
    QString GetNom() const override { return QStringLiteral("Courriers"); }
    QString SousRepertoire() const override { return QStringLiteral("LettreType"); }
};

class TEmplacementAArchiver_DocJoints : public TEmplacementAArchiver_FichierAssocie {
public:
    explicit TEmplacementAArchiver_DocJoints(const QString& ANomBase, bool APourExtraction = false)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, APourExtraction) {}
    QString GetNom() const override { return QStringLiteral("DocJoints"); }
    QString SousRepertoire() const override { return QStringLiteral("DocJoint"); }
};

class TEmplacementAArchiver_DocStage : public TEmplacementAArchiver_FichierAssocie {
public:
    explicit TEmplacementAArchiver_DocStage(const QString& ANomBase, bool APourExtraction = false)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, APourExtraction) {}
    QString GetNom() const override { return QStringLiteral("DocJointStage"); }
    QString SousRepertoire() const override { return QStringLiteral("DocStage"); }
};

// The letters sent.
class TEmplacementAArchiver_Archives : public TEmplacementAArchiver_FichierAssocie {
public:
    explicit TEmplacementAArchiver_Archives(const QString& ANomBase, bool APourExtraction = false)
        : TEmplacementAArchiver_FichierAssocie(ANomBase, APourExtraction) {}
    QString GetNom() const override { return QStringLiteral("Archives"); }
    QString SousRepertoire() const override { return QStringLiteral("LettreExp"); }
};

// The current file of the event journal (IJournauxEvenements).
class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver {
public:
    TEmplacementAArchiver_JournalEvenement() = default;

    QString GetNom() const override { return QStringLiteral("JournalEvenement"); }
    void Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) override;
    void Initialiser(TCompresseurAbZipper& ACompresseur) override;
    void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
    void AjouterAuDescriptif(TNoeudXml ARacine) override;

private:
    QString FRepertoireJournalEvenement;
    QString FNomFichier;
    bool FElementsDansArchive = false;
};

} // namespace zv
