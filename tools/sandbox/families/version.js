import { defineState } from '../core/world.js';

const release = defineState(() => ({ status: 'Latest' }));

export default {
  publicRoots: {
    kemu_player_app_version: ({ input }, { world }) => ({
      ...input,
      status: release(world).status,
      description: `KemuPlayer ${input.version}`,
      dev: false,
    }),
  },
  control: {
    setVersionStatus({ status }, world) {
      release(world).status = status;
    },
  },
};
