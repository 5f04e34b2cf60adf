#pragma once

#include "domain/player/PlayerProfile.h"
#include "graphql/types/PlayerProfile.h"
#include "graphql/types/UserSnsServiceName.h"
#include "requests/mappers/EnumTable.h"

namespace kemu::requests::GraphQLTypeMapper {

/// The services that the server keeps links for; WhatsApp is not among them.
inline constexpr auto SnsServices = [] {
    using Schema = graphql::GraphQLTypes::UserSnsServiceName;
    using domain::SNSService;
    return std::to_array<Counterparts<Schema, SNSService>>({
        {Schema::Facebook, SNSService::Facebook},
        {Schema::Twitter, SNSService::Twitter},
        {Schema::Instagram, SNSService::Instagram},
        {Schema::Discord, SNSService::Discord},
        {Schema::Line, SNSService::LINE},
        {Schema::WeChat, SNSService::WeChat},
        {Schema::Weibo, SNSService::Weibo},
        {Schema::Tumblr, SNSService::Tumblr},
    });
}();

/// A link whose address is not its service's is dropped.
domain::PlayerProfile ToModel(const graphql::GraphQLTypes::PlayerProfile& profile, domain::PlayerPtr player);

} // namespace kemu::requests::GraphQLTypeMapper
