#include "storage/archives/constructeurarchive.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/progression.h"
#include "foundation/serialisation/flux.h"
#include "storage/archives/compresseurabzipper.h"
#include "storage/archives/zipper.h"


namespace zv {

const QString KNomDescriptifArchive = QStringLiteral("ContenuArchive.xml");

TConstructeurArchive::TConstructeurArchive() {
    TNoeudXml racine = FDescriptifArchive.Noeud().AjouterElement(QStringLiteral("InfosArchive"));
    TypeVersion version;
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() && TSingletonDictionnaireExtensions::TryGet(information))
        information->GetVersion(version);
    TNoeudXml noeudVersion =
        racine.AjouterElement(QStringLiteral("VersionLogicielEcrivain")).AjouterElement(QStringLiteral("TypeVersion"));
    for (uint8_t numero : version.Numeros)
        noeudVersion.AjouterElement(QStringLiteral("Numero")).AjouterTexte(QString::number(numero));
}

TConstructeurArchive::~TConstructeurArchive() = default;

void TConstructeurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
    FListeAArchiver.push_back(std::move(AEmplacement));
}

QByteArray TConstructeurArchive::TexteDescriptif(const TDocumentXml& ADescriptif) {
    QByteArray texte = R"(<?xml version="1.0" encoding="utf-8"?>)";
    texte += "\r\n";
    // Line breaks in the Windows form the archives have always had.
    QByteArray corps = ADescriptif.Sauver({.Indentation = TIndentationXml::Espaces, .NombreEspaces = 4, .Declaration = false});
    corps.replace("\r\n", "\n").replace("\n", "\r\n");
    return texte + corps;
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseurStream(TMVAbZipper& AZipper) {
    return std::make_unique<TCompresseurAbZipper>(&AZipper);
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseur(TMVAbZipper& AZipper, const QString& ANomFichierZIP) {
    return std::make_unique<TCompresseurAbZipper>(ANomFichierZIP, true, &AZipper);
}

void TConstructeurArchive::LancerConstruction(const QString& ANomFichierZIP, IProgression* AProgression) {
    // An archive already there is replaced only by a whole new one (the writer renames it over
    // the name): a build that fails leaves it as it was.
    TMVAbZipper zipper;
    Construire(zipper, CreerCompresseur(zipper, ANomFichierZIP), AProgression);
}

void TConstructeurArchive::LancerConstruction(TStream* AStreamArchive, const QString& ANomFichierZIP, IProgression* AProgression) {
    if (!ANomFichierZIP.isEmpty()) {
        LancerConstruction(ANomFichierZIP, AProgression);
        return;
    }
    TMVAbZipper zipper;
    zipper.ChargerDepuisStream(AStreamArchive);
    Construire(zipper, CreerCompresseurStream(zipper), AProgression);
}

void TConstructeurArchive::Construire(TMVAbZipper& AZipper, std::unique_ptr<TCompresseurAbZipper> ACompresseur,
                                      IProgression* AProgression) {
    FNombreFichiersArchives = 0;
    ACompresseur->SetProgression(AProgression);
    try {
        // Each build writes its own parts' elements after the version.
        TNoeudXml racine = FDescriptifArchive.Racine();
        while (racine.DernierEnfant() && racine.DernierEnfant().Nom() != QStringLiteral("VersionLogicielEcrivain"))
            racine.SupprimerEnfant(racine.DernierEnfant());
        for (const auto& emplacement : FListeAArchiver) {
            emplacement->Initialiser(*ACompresseur);
            emplacement->AjouterALArchive(*ACompresseur);
            emplacement->AjouterAuDescriptif(racine);
        }
        TMemoryStream descriptif(TexteDescriptif(FDescriptifArchive));
        ACompresseur->SetBaseDirectory(QString());
        ACompresseur->AjouterFichierDepuisStream(KNomDescriptifArchive, &descriptif, false);
        AZipper.Save();
    } catch (...) {
        FNombreFichiersArchives = ACompresseur->NombreFichiersArchives();
        AZipper.CloseArchive();
        throw;
    }
    FNombreFichiersArchives = ACompresseur->NombreFichiersArchives();
}

// ---------------------------------------------------------------------------------------------

TConstructeurArchiveBaseZV::TConstructeurArchiveBaseZV(const QString& ANomBase, bool ABaseChargee, int32_t ARang)
    : FBaseChargee(ABaseChargee), FRang(ARang), FNomBase(ANomBase) {}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchiveBaseZV::CreerCompresseur(TMVAbZipper& AZipper,
                                                                                   const QString& ANomFichierZIP) {
    return std::make_unique<TCompresseurAbZipper>(ANomFichierZIP, false, &AZipper);
}

TConstructeurArchiveBaseSansProfils::TConstructeurArchiveBaseSansProfils(const QString& ANomBase,
                                                                         TypeFichiersAnnexesArchives AFichiers,
                                                                         bool ABaseChargee, int32_t ARang)
    : TConstructeurArchiveBaseZV(ANomBase, ABaseChargee, ARang) {
    using F = TypeFichierAnnexeArchive;
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Base>(ANomBase, true, ABaseChargee, ARang));
    if (AFichierAnnexe(AFichiers, F::FAA_Photos))
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(ANomBase));
    if (AFichierAnnexe(AFichiers, F::FAA_LettresTypes))
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>(ANomBase));
    if (AFichierAnnexe(AFichiers, F::FAA_DocumentsJoints)) {
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocJoints>(ANomBase));
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocStage>(ANomBase));
    }
    if (AFichierAnnexe(AFichiers, F::FAA_CourriersArchives))
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(ANomBase));
    if (AFichierAnnexe(AFichiers, F::FAA_JournalEvt))
        AjouterEmplacement(std::make_unique<TEmplacementAArchiver_JournalEvenement>());
}

std::unique_ptr<TConstructeurArchiveBaseSansProfils> TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(
    const QString& ANomBase, TypeFichiersAnnexesArchives AFichiersAnnexesArchives) {
    return std::make_unique<TConstructeurArchiveBaseSansProfils>(ANomBase, AFichiersAnnexesArchives, false);
}

} // namespace zv
