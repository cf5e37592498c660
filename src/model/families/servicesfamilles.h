#pragma once
// The family service's interface, in slot order, and the least service the initial records of the
// families go through. The service layer gives the full service, with the refusal of changes to the
// protected apprentice-centre records; what stands here is the least it does: checked changes, each
// in a transaction of the table (grading periods and calendars classified together), the other
// operations refused. The initial records complete the family "CFA" through it while that family
// is protected.

#include "foundation/core/objetinterfacable.h"
#include "model/families/genrefamilles.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiFamille;

class IServiceFamille : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}");
    virtual void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, std::span<const uint32_t> ATableauArticles, std::span<const uint32_t> ATableauSousFamillesCocheVerte, std::span<const uint32_t> ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) = 0;
    virtual void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille, uint32_t ANumeroNouvelElement) = 0;
    virtual void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) = 0;
    virtual void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) = 0;
    virtual void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) = 0;
    virtual Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauFamilles, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) = 0;
    virtual void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
    virtual Ref<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroFamille) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFamilles, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTableauRelationsFamille(std::span<const uint32_t> ATableauRelationsFamilles, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle) = 0;
    virtual Ref<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceFamille,
    ZV_METHODE(Creer, "AGenres", "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterSousFamilleAElement, "ANumeroSousFamille", "AGenreFamille", "ANumeroArticle", Sortant("ANumeroCree")),
    ZV_METHODE(AffecterSousFamillesElements, "AGenreElements", "ANumeroFamille", "ATableauArticles", "ATableauSousFamillesCocheVerte", "ATableauSousFamillesCocheGrise", "AOption"),
    ZV_METHODE(DupliquerPourLElementDuGenre, "ANumeroElementADupliquer", "AGenreFamille", "ANumeroNouvelElement"),
    ZV_METHODE(ModifierNom, "ANumeroFamille", "ANom"),
    ZV_METHODE(ModifierPublication, "ANumeroFamille", "AEstPublie"),
    ZV_METHODE(ModifierProprietaire, "ANumeroFamille", "ANumeroProprietaire"),
    ZV_METHODE(ModifierProprietaireTableau, "ATableauFamilles", "ANumeroProprietaire", "AOption"),
    ZV_METHODE(AjouterGenre, "ANumeroFamille", "AGenre"),
    ZV_METHODE(ModifierGenres, "ANumeroFamille", "AGenresAjoutes", "AGenresSoustraits", "AOption"),
    ZV_METHODE(ModifierGenresTableau, "ATableauFamilles", "AGenresAjoutes", "AGenresSoustraits", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroFamille"),
    ZV_METHODE(SupprimerTableau, "ATableauFamilles", "AOption"),
    ZV_METHODE(SupprimerTableauRelationsFamille, "ATableauRelationsFamilles", "AOption"),
    ZV_METHODE(EnleverSousFamilleAElement, "ANumeroSousFamille", "AGenreFamille", "ANumeroArticle"),
    ZV_METHODE(EnleverSousFamillesAElementDuGenre, "AGenreFamille", "ANumeroArticle", "AOption"),
    ZV_METHODE(EnleverGenre, "ANumeroFamille", "AGenre"))

class TRelaisServiceFamille : public TRelaisServiceInvocable<IServiceFamille> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(AGenres, ANom, ANumeroCree); }
    void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroSousFamille, AGenreFamille, ANumeroArticle, ANumeroCree); }
    Ref<IResultat> AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, std::span<const uint32_t> ATableauArticles, std::span<const uint32_t> ATableauSousFamillesCocheVerte, std::span<const uint32_t> ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) override { return Relayer<2>(AGenreElements, ANumeroFamille, ATableauArticles, ATableauSousFamillesCocheVerte, ATableauSousFamillesCocheGrise, AOption); }
    void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille, uint32_t ANumeroNouvelElement) override { Relayer<3>(ANumeroElementADupliquer, AGenreFamille, ANumeroNouvelElement); }
    void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) override { Relayer<4>(ANumeroFamille, ANom); }
    void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) override { Relayer<5>(ANumeroFamille, AEstPublie); }
    void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) override { Relayer<6>(ANumeroFamille, ANumeroProprietaire); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauFamilles, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauFamilles, ANumeroProprietaire, AOption); }
    void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override { Relayer<8>(ANumeroFamille, AGenre); }
    Ref<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) override { return Relayer<9>(ANumeroFamille, AGenresAjoutes, AGenresSoustraits, AOption); }
    Ref<IResultat> ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauFamilles, AGenresAjoutes, AGenresSoustraits, AOption); }
    void Supprimer(uint32_t ANumeroFamille) override { Relayer<11>(ANumeroFamille); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFamilles, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauFamilles, AOption); }
    Ref<IResultat> SupprimerTableauRelationsFamille(std::span<const uint32_t> ATableauRelationsFamilles, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauRelationsFamilles, AOption); }
    void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle) override { Relayer<14>(ANumeroSousFamille, AGenreFamille, ANumeroArticle); }
    Ref<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, TypeOptionOperationTableau AOption) override { return Relayer<15>(AGenreFamille, ANumeroArticle, AOption); }
    void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override { Relayer<16>(ANumeroFamille, AGenre); }
};

Ref<IServiceFamille> CreerServiceFamille(TXiFamille* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServiceFamille();

} // namespace zv
