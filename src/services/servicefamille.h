#pragma once
// The family service: families (a name, the kinds of element they classify, their sub-families)
// and the attachment of elements to sub-families. Grading periods and grading calendars are
// always classified together: a calendar attached brings its periods, detached takes them away,
// and a period of a calendar or a father course is never attached directly. Every change of the
// relations is a course operation (TO_CoursFamille) and a course's relation written or deleted
// goes to the course-operation journal.

#include "model/families/servicesfamilles.h"
#include "services/servicebase.h"

namespace zv {

class TServiceFamille : public TImplemente<TServiceZV, IServiceFamille> {
    ZV_CLASSE(TServiceFamille, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceFamille(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumeroCree) override;
    void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, uint32_t& ANumeroCree) override;
    Ref<IResultat> AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, std::span<const uint32_t> ATableauArticles, std::span<const uint32_t> ATableauSousFamillesCocheVerte, std::span<const uint32_t> ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) override;
    void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille, uint32_t ANumeroNouvelElement) override;
    void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) override;
    void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) override;
    void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) override;
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauFamilles, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override;
    void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;
    Ref<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierGenresTableau(std::span<const uint32_t> ATableauFamilles, const TypeGenresFamilles& AGenresAjoutes, const TypeGenresFamilles& AGenresSoustraits, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroFamille) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauFamilles, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerTableauRelationsFamille(std::span<const uint32_t> ATableauRelationsFamilles, TypeOptionOperationTableau AOption) override;
    void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle) override;
    Ref<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle, TypeOptionOperationTableau AOption) override;
    void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;

    // Detaches one relation (it must exist); a course's relation is journalled.
    void SupprimerRelationFamille(uint32_t ARelation);

protected:
    void RecenserProxies() override;

private:
    // Every relation of the element of that kind in the family, with the relations of a grading
    // calendar's periods; those whose sub-family is in AGardees stay.
    void DetacherDansFamille(uint32_t AFamille, TypeGenreFamilles AGenre, uint32_t AElement,
                             const QList<uint32_t>& AGardees);
    uint32_t AjouterRelation(uint32_t AElement, TypeGenreFamilles AGenre, uint32_t AFamille, uint32_t ASousFamille);
};

// Puts the family service on the proxy list of the base.
void RecenserServiceFamille(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);

} // namespace zv
