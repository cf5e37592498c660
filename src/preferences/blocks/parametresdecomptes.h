#pragma once
// The settings of the hour-count screens: their display values in a bag, and the subjects and
// resources whose courses and cancelled courses they count. The subject and resource extractions
// follow their tables (a new record is extracted, a record about to be deleted is not); the course
// extractions are rebuilt from them whenever they change and after a read.
//
// Stored form: the bag (one tag-length-value block), the subject extraction, the resource
// extraction (each a count and the identifiers), then AvecSansPromo, AvecSansProf, AvecSansSalle.

#include "foundation/arrays/dynarray.h"
#include "records/database/publisher.h"

#include <memory>
#include <span>

namespace zv {

class IFormatter;
class TExtractionElements;
class TProprietesAvecEtats;
class TPublisherBaseXi;
class TRequetesAnnulationCours;
class TRequetesCours;
class TXiAnnulationCours;
class TXiCours;
class TXiMatiere;
class TXiRessource;

// What the counts ask of the course queries: the resources of a course over all weeks, and those
// of a cancelled course, all kinds.
class IRessourcesCoursDecomptes {
public:
    virtual ~IRessourcesCoursDecomptes() = default;
    virtual TCardinalDynArray RessourcesDuCoursToutesSemaines(uint32_t ACours) const = 0;
    virtual TCardinalDynArray RessourcesDuCoursAnnule(uint32_t ACoursAnnule) const = 0;
};

// The answers of the course and cancelled-course queries, every week and every kind.
class TRessourcesCoursDecomptesRequetes : public IRessourcesCoursDecomptes {
public:
    // Not owned.
    TRessourcesCoursDecomptesRequetes(const TRequetesCours* ARequetesCours,
                                      const TRequetesAnnulationCours* ARequetesAnnulationCours)
        : FRequetesCours(ARequetesCours), FRequetesAnnulationCours(ARequetesAnnulationCours) {}

    TCardinalDynArray RessourcesDuCoursToutesSemaines(uint32_t ACours) const override;
    TCardinalDynArray RessourcesDuCoursAnnule(uint32_t ACoursAnnule) const override;

private:
    const TRequetesCours* FRequetesCours;
    const TRequetesAnnulationCours* FRequetesAnnulationCours;
};

// None is owned; Publisher may be none (then the extractions do not follow the tables).
struct TTablesDecomptes {
    TXiCours* XiCours = nullptr;
    TXiAnnulationCours* XiAnnulationCours = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiRessource* XiRessource = nullptr;
    TPublisherBaseXi* Publisher = nullptr;
    const IRessourcesCoursDecomptes* Ressources = nullptr;
};

class TParametresUtilisateursDecomptesHoraires {
public:
    // Every record of the four tables extracted, the counts not computed.
    explicit TParametresUtilisateursDecomptesHoraires(const TTablesDecomptes& ATables);
    ~TParametresUtilisateursDecomptesHoraires();
    TParametresUtilisateursDecomptesHoraires(const TParametresUtilisateursDecomptesHoraires&) = delete;
    TParametresUtilisateursDecomptesHoraires& operator=(const TParametresUtilisateursDecomptesHoraires&) = delete;

    // Every record extracted again, and the courses without promotion, teacher or room taken.
    void Initialiser();
    // Each stores the three flags and changes the subject and resource extractions, then rebuilds
    // the course extractions: AjouterALExtraction extracts the given ones, EnleverDeLExtraction
    // un-extracts them, Extraire keeps only the extracted ones among them, RemplacerExtraction
    // extracts exactly them.
    void AjouterALExtraction(const TCardinalDynArray& AMatieres, const TCardinalDynArray& ARessources,
                             bool AAvecSansPromo, bool AAvecSansSalle, bool AAvecSansProf);
    void EnleverDeLExtraction(const TCardinalDynArray& AMatieres, const TCardinalDynArray& ARessources,
                              bool AAvecSansPromo, bool AAvecSansSalle, bool AAvecSansProf);
    void Extraire(const TCardinalDynArray& AMatieres, const TCardinalDynArray& ARessources, bool AAvecSansPromo,
                  bool AAvecSansSalle, bool AAvecSansProf);
    void RemplacerExtraction(const TCardinalDynArray& AMatieres, const TCardinalDynArray& ARessources,
                             bool AAvecSansPromo, bool AAvecSansSalle, bool AAvecSansProf);
    // Courses (father courses aside) of an extracted subject or with an extracted resource, or,
    // as the flags ask, without promotion, teacher or room; cancelled courses of an extracted
    // subject or with an extracted resource.
    void MettreAJourExtractionCours();

    // The extracted resources of each kind (promotions, TD groups and options together).
    int32_t NombreProfsExtraits();
    int32_t NombreGroupeExtraits();
    int32_t NombreDiplomesExtraits();
    int32_t NombreSallesExtraites();

    TProprietesAvecEtats& ParametresAffichage() noexcept { return *FParametresAffichage; }
    const TExtractionElements& CoursExtraits() const noexcept { return *FCoursExtraits; }
    const TExtractionElements& CoursAnnulesExtraits() const noexcept { return *FCoursAnnulesExtraits; }
    const TExtractionElements& MatieresExtraites() const noexcept { return *FMatieresExtraites; }
    const TExtractionElements& RessourcesExtraites() const noexcept { return *FRessourcesExtraites; }
    bool AvecSansPromo() const noexcept { return FAvecSansPromo; }
    bool AvecSansProf() const noexcept { return FAvecSansProf; }
    bool AvecSansSalle() const noexcept { return FAvecSansSalle; }

    // Its own mark (a change of the extractions) or the bag's.
    bool SontModifies() const;
    void Reset();

    // A damaged stream raises "Erreur de lecture du flux" and changes nothing.
    void Lire(IFormatter* AFormatter);
    void Ecrire(IFormatter* AFormatter) const;

private:
    void ChangerExtraction(bool AAvecSansPromo, bool AAvecSansSalle, bool AAvecSansProf);
    void Compter();
    void SurEvenementMatiere(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    void SurEvenementRessource(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    TTablesDecomptes FTables;
    bool FSontModifies = false;
    std::unique_ptr<TProprietesAvecEtats> FParametresAffichage;
    std::unique_ptr<TExtractionElements> FCoursExtraits;
    std::unique_ptr<TExtractionElements> FCoursAnnulesExtraits;
    std::unique_ptr<TExtractionElements> FMatieresExtraites;
    std::unique_ptr<TExtractionElements> FRessourcesExtraites;
    int32_t FNombreProfsExtraits = 0;
    int32_t FNombreDiplomesExtraits = 0;
    int32_t FNombreSallesExtraites = 0;
    int32_t FNombreGroupeExtraits = 0;
    bool FAvecSansPromo = false;
    bool FAvecSansProf = false;
    bool FAvecSansSalle = false;
    bool FTotalExtractionEstCalcule = false;
};

} // namespace zv
