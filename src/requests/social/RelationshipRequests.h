#pragma once

#include "domain/social/PlayerRelationShip.h"
#include "requests/GraphQLRequestBase.h"

#include <vector>

namespace kemu::requests {

/// Changes how one's own player stands to another.
template <typename T>
class RelationshipChange : public GraphQLRequestBase<T>
{
public:
    RelationshipChange(int selfPlayerId, int targetPlayerId)
        : _selfPlayerId(selfPlayerId)
        , _targetPlayerId(targetPlayerId)
    {}

protected:
    QString Describe(const QString& format) const { return format.arg(_selfPlayerId).arg(_targetPlayerId); }

private:
    Json args() const final
    {
        return Input({{"ownPlayerId", _selfPlayerId}, {"targetPlayerId", _targetPlayerId}});
    }

    int _selfPlayerId;
    int _targetPlayerId;
};

/// Gives the id of the player in the answer, as `UnFollow` does.
class Follow final : public RelationshipChange<int>
{
public:
    using RelationshipChange::RelationshipChange;

private:
    Task<int> CallAPIAction(std::stop_token token) override;
};

class UnFollow final : public RelationshipChange<int>
{
public:
    using RelationshipChange::RelationshipChange;

private:
    Task<int> CallAPIAction(std::stop_token token) override;
};

class Block final : public RelationshipChange<bool>
{
public:
    using RelationshipChange::RelationshipChange;

private:
    Task<bool> CallAPIAction(std::stop_token token) override;
};

class UnBlock final : public RelationshipChange<bool>
{
public:
    using RelationshipChange::RelationshipChange;

private:
    Task<bool> CallAPIAction(std::stop_token token) override;
};

/// Gives the answer's entries in its order, for `domain::CreateRelationShip`. They are not matched with
/// the targets, so the list may be of another length.
class CheckFriendship final : public GraphQLRequestBase<std::vector<domain::RelationShipFlags>>
{
public:
    CheckFriendship(int selfPlayerId, std::vector<int> targetPlayerIdList)
        : _selfPlayerId(selfPlayerId)
        , _targetPlayerIdList(std::move(targetPlayerIdList))
    {}

    CheckFriendship(int selfPlayerId, int targetPlayerId)
        : CheckFriendship(selfPlayerId, std::vector{targetPlayerId})
    {}

private:
    Json args() const override;
    Task<Response> CallAPIAction(std::stop_token token) override;

    int _selfPlayerId;
    std::vector<int> _targetPlayerIdList;
};

} // namespace kemu::requests
