import { refuse } from '../../core/errors.js';

/** The private room of two players. One of them is missing once their account is deleted. */
class Room {
  #readCounts = new Map();
  #closedFor = new Set();
  /** Oldest first, as `ChatMessage` records. */
  messages = [];

  constructor(id, players, createdAt) {
    this.id = id;
    this.players = players;
    this.activeAt = createdAt;
  }

  partnerOf(player) {
    return this.players.find((other) => other !== player);
  }

  /** Brings the room back for whoever had closed it. */
  post(author, content, postedAt) {
    const id = `${this.id}-${this.messages.length}`;
    const message = { id, room_id: this.id, content, posted_by: author, posted_at: postedAt };
    this.messages.push(message);
    this.activeAt = postedAt;
    this.#closedFor.clear();
    this.markRead(author);
    return message;
  }

  markRead(player) {
    this.#readCounts.set(player, this.messages.length);
  }

  unreadCount(player) {
    return this.messages.length - (this.#readCounts.get(player) ?? 0);
  }

  /** Takes the room off this player's list alone. */
  close(player) {
    this.#closedFor.add(player);
    this.markRead(player);
  }

  isListedFor(player) {
    return this.players.includes(player) && !this.#closedFor.has(player);
  }
}

export class Rooms {
  #rooms = [];

  find(player, partner) {
    return this.#rooms.find((room) => room.players.includes(player) && room.partnerOf(player) === partner);
  }

  /** The partner learns of the room with its first message. */
  create(player, partner, createdAt) {
    if (this.find(player, partner)) refuse('ChatRoomAlreadyExists');
    const room = new Room(this.#rooms.length + 1, [player, partner], createdAt);
    room.close(partner);
    this.#rooms.push(room);
    return room;
  }

  byId(id) {
    return this.#rooms.find((candidate) => candidate.id === id) ?? refuse('ChatRoomNotFound');
  }

  /** A room that `player` is a member of. */
  enter(id, player) {
    const room = this.byId(id);
    return room.players.includes(player) ? room : refuse('ChatMemberNotFound');
  }

  /** The liveliest first. */
  listFor(player) {
    return this.#rooms
      .filter((room) => room.isListedFor(player))
      .sort((first, second) => second.activeAt - first.activeAt || second.id - first.id);
  }

  forget(player) {
    for (const room of this.#rooms) room.players = room.players.filter((other) => other !== player);
  }
}
