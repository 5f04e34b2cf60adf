import { refuse } from '../../core/errors.js';
import { defineState } from '../../core/world.js';
import { connection } from '../../support/paging.js';
import { community, notify, ownPlayer } from '../community/index.js';
import { relationships } from '../relationships/index.js';
import { seedRooms } from './seed.js';

const rooms = defineState(seedRooms);

/** Newest first. A cursor counts from the oldest message, so posts that arrive between pages shift nothing. */
function messagePage({ messages }, pagination) {
  const end = Number(pagination?.after ?? messages.length);
  if (!Number.isInteger(end) || end < 0) refuse('InvalidPaginationArgument');
  const page = connection(messages.slice(0, end).reverse(), { first: pagination?.first });
  const edges = page.edges.map(({ node }) => ({ node, cursor: String(messages.indexOf(node)) }));
  return {
    edges,
    totalCount: messages.length,
    pageInfo: { ...page.pageInfo, endCursor: edges.at(-1)?.cursor },
  };
}

/** A `ChatRoom` as one of its members sees it. */
const describeRoom = (room, viewer) => ({
  id: room.id,
  type: 'private',
  members: room.players.map((player) => ({ player, is_admin: false })),
  messages: messagePage(room, { first: 1 }),
  unread_count: room.unreadCount(viewer),
});

function post(world, room, from, content) {
  const to = room.partnerOf(from) ?? refuse('ChatRoomClosed');
  relationships(world).checkContact(from, to);
  const message = room.post(from, content, world.now());
  notify(world, 'newChatMessage', { from, to, body: content, chat_room_id: room.id });
  return message;
}

function sendDirectly(world, from, to, content) {
  relationships(world).checkContact(from, to);
  return post(
    world,
    rooms(world).find(from, to) ?? rooms(world).create(from, to, world.now()),
    from,
    content,
  );
}

/** A resolver for an input that names a room and one of the caller's players in it. */
function inRoom(answer) {
  return ({ input }, context) => {
    const player = ownPlayer(context, input.playerId);
    return answer(rooms(context.world).enter(input.roomId, player), player, input, context.world);
  };
}

export default {
  roots: {
    chat_room_list({ input }, context) {
      const player = ownPlayer(context, input.playerId);
      const listed = (input.type ?? 'private') === 'private' ? rooms(context.world).listFor(player) : [];
      return connection(
        listed.map((room) => describeRoom(room, player)),
        input.args,
      );
    },

    find_private_chat_room({ input }, context) {
      const player = ownPlayer(context, input.ownPlayerId);
      const room = rooms(context.world).find(player, community(context.world).player(input.targetPlayerId));
      return describeRoom(room ?? refuse('ChatRoomNotFound'), player);
    },

    create_chat_room({ input: { type, name, members } }, context) {
      const { world } = context;
      if (type !== 'private') refuse('InvalidRoomType');
      if (name) refuse('PrivateRoomMustNotName');
      if (members.length !== 2) refuse(members.length < 2 ? 'LackOfMembers' : 'ExceededMemberLimit');
      const player = ownPlayer(context, members[0].playerId);
      const partner = community(world).player(members[1].playerId);
      relationships(world).checkContact(player, partner);
      return describeRoom(rooms(world).create(player, partner, world.now()), player);
    },

    close_chat_room: inRoom((room, player) => {
      room.close(player);
      return 'success';
    }),

    view_chat_messages: inRoom((room, player, { args }) => {
      room.markRead(player);
      return messagePage(room, args);
    }),

    post_chat_message: inRoom((room, player, { content }, world) => post(world, room, player, content)),

    send_direct_message({ input }, context) {
      const to = community(context.world).player(input.toPlayerId);
      sendDirectly(context.world, ownPlayer(context, input.fromPlayerId), to, input.content);
      return 'success';
    },
  },
  control: {
    chat: ({ from, to, content }, world) =>
      sendDirectly(world, community(world).player(from), community(world).player(to), content).room_id,
    chatPosts: ({ room }, world) =>
      rooms(world)
        .byId(room)
        .messages.map(({ id, content, posted_by }) => ({ id, content, from: posted_by.id })),
  },
  events: {
    accountDeleted: (account, world) => account.player.forEach((player) => rooms(world).forget(player)),
  },
};
